#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "gallery/pairing.h"
#include "gallery/partner_index.h"
#include "os/listing_order.h"
#include "os/os.h"
#include "test_support.h"
#include "wildcard_search.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

// Names close to each other, so that prefixes, letter case, endings and lengths
// around eleven characters collide often.
std::string RandomName(std::mt19937& random) {
  static const std::vector<std::string> endings = {".jpg", ".JPG", ".Jpg", ".png", "", ".jpg.txt"};
  // Beside letters, the ASCII characters just outside 'A'-'Z' and 'a'-'z', which a
  // wrong bound in upper-casing would take for letters.
  static const std::vector<std::string> letters = {"a", "A", "b",  "0",   "_", " ", "é", "É",
                                                   "ж", "Ж", "😀",  "@",   "[", "`", "{", "~",
#ifndef _WIN32  // characters that Windows names cannot hold
                                                   "*", "?", "\\", "\xFF"
#endif
  };
  std::string name;
  size_t length = std::uniform_int_distribution<size_t>(0, 16)(random);
  for (size_t i = 0; i < length; ++i) name += letters[random() % letters.size()];
  name += endings[random() % endings.size()];
  return name.empty() || name[0] == '.' ? "x" + name : name;
}

// What a fresh search of the folder finds first for `query`: a plain walk over
// its pictures in listing order. Where the query's beginning holds no '*', each
// step is also checked against the general matcher's pattern.
std::string FreshSearch(const std::vector<std::string>& pictures, const std::string& query) {
  const bool literal = NamePrefix(query).find('*') == std::string_view::npos;
  for (const std::string& candidate : pictures) {
    const bool partner = IsPartner(query, candidate);
    if (literal) {
      EXPECT_EQ(partner, WildcardMatch(PrefixPattern(query), candidate))
          << "'" << query << "' ~ '" << candidate << "'";
    }
    if (partner) return candidate;
  }
  return "";
}

// The picture named `name` byte for byte, else the first picture, in listing
// order, whose whole name is `name` but for letter case.
std::string FirstOfSameName(const std::vector<std::string>& pictures, const std::string& name) {
  if (std::find(pictures.begin(), pictures.end(), name) != pictures.end()) return name;
  for (const std::string& candidate : pictures) {
    if (os::CompareInListingOrder(candidate, name, SIZE_MAX) == 0) return candidate;
  }
  return "";
}

// The index against a plain walk over the folder's pictures in listing order, for
// the partner by the prefix and for the picture of the same name.
TEST(PartnerIndex, FindsWhatAFreshSearchFindsFirst) {
  std::mt19937 random(20261215);
  for (int round = 0; round < 12; ++round) {
    TempFolder folder;
    std::vector<std::string> names;
    const int count = std::uniform_int_distribution<int>(0, 120)(random);
    for (int i = 0; i < count; ++i) names.push_back(RandomName(random));
    for (const std::string& name : names) WriteFile(folder.path(), name);
    std::filesystem::create_directory(folder.path() /
                                      "aaaaaaaaaaaDIR.jpg");  // a folder: never found

    PartnerIndex index(folder.text());
    const std::vector<std::string> pictures = DirectorySearch(folder.text(), "*.jpg");
    std::vector<std::string> queries = names;
    for (int i = 0; i < 200; ++i) queries.push_back(RandomName(random));
    queries.push_back("aaaaaaaaaaaDIR.jpg");
    for (const std::string& query : queries) {
      ASSERT_EQ(index.Find(query), FreshSearch(pictures, query))
          << "round " << round << ", query '" << query << "'";
      ASSERT_EQ(index.FindSame(query), FirstOfSameName(pictures, query))
          << "round " << round << ", query '" << query << "'";
    }
  }
}

// A run asks in its own folder's listing order, which the index follows with
// cursors, by prefix and by whole name: asked so, and then out of that order (backwards, repeated,
// shuffled), each answer is still the fresh search's.
TEST(PartnerIndex, FindsInAndOutOfListingOrder) {
  std::mt19937 random(20270117);
  for (int round = 0; round < 12; ++round) {
    TempFolder partners, walked;
    const int count = std::uniform_int_distribution<int>(0, 150)(random);
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(RandomName(random));
    for (const std::string& name : names) {
      WriteFile(partners.path(), name);
      if (random() % 2) WriteFile(walked.path(), name);  // a hit
    }
    for (int i = 0; i < count; ++i) WriteFile(walked.path(), RandomName(random));  // mostly misses
    const std::vector<std::string> pictures = DirectorySearch(partners.text(), "*.jpg");
    const std::vector<std::string> inOrder = DirectorySearch(walked.text(), "*.jpg");

    std::vector<std::string> repeated;  // each twice, as names equal but for case ask
    for (const std::string& name : inOrder) repeated.insert(repeated.end(), 2, name);
    std::vector<std::string> shuffled = inOrder;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    std::vector<std::string> backAndForth(inOrder.rbegin(), inOrder.rend());
    backAndForth.insert(backAndForth.end(), inOrder.begin(), inOrder.end());
    for (const auto& queries : {inOrder, repeated, shuffled, backAndForth}) {
      PartnerIndex index(partners.text());
#ifndef _WIN32  // listed in the order of the names' prefixes: the cursor answers
      EXPECT_TRUE(index.InPrefixOrder()) << "round " << round;
#endif
      for (const std::string& query : queries) {
        ASSERT_EQ(index.Find(query), FreshSearch(pictures, query))
            << "round " << round << ", query '" << query << "'";
        ASSERT_EQ(index.FindSame(query), FirstOfSameName(pictures, query))
            << "round " << round << ", query '" << query << "'";
      }
    }
  }
}

// Pictures listed in no order of their prefixes, as a FAT folder lists them, or in
// the order of their prefixes alone: the tables answer every name, asked in any order.
TEST(PartnerIndex, FindsInAnUnorderedListing) {
  std::mt19937 random(20261216);
  for (int round = 0; round < 40; ++round) {
    std::vector<std::string> pictures;
    const int count = std::uniform_int_distribution<int>(2, 150)(random);
    for (int i = 0; i < count; ++i) {
      if (std::string name = RandomName(random); IsPicture(name)) pictures.push_back(name);
    }
    std::shuffle(pictures.begin(), pictures.end(), random);
    if (round % 2) {  // in the order of their prefixes, but not of their whole names
      std::stable_sort(pictures.begin(), pictures.end(), [](const auto& a, const auto& b) {
        return os::CompareInListingOrder(a, b, kPrefixLength) < 0;
      });
    }
    os::NameList listed;
    for (const std::string& name : pictures) listed.Add(name);
    PartnerIndex index(std::move(listed));
    std::vector<std::string> queries = pictures;
    std::sort(queries.begin(), queries.end(), [](const auto& a, const auto& b) {
      return os::CompareInListingOrder(a, b, SIZE_MAX) < 0;
    });  // asked in a run's order, as the cursors would be
    for (int i = 0; i < 200; ++i) queries.push_back(RandomName(random));
    for (const std::string& query : queries) {
      ASSERT_EQ(index.Find(query), FreshSearch(pictures, query))
          << "round " << round << ", query '" << query << "'";
      ASSERT_EQ(index.FindSame(query), FirstOfSameName(pictures, query))
          << "round " << round << ", query '" << query << "'";
    }
  }
  // One prefix, its whole names out of order: the one asked for lies after a later one.
  os::NameList listed;
  for (const char* name : {"IMG_20240714_2.jpg", "img_20240714_1.jpg", "IMG_20240714_1.jpg"}) {
    listed.Add(name);
  }
  PartnerIndex index(std::move(listed));
  EXPECT_EQ(index.FindSame("IMG_20240714_1.jpg"), "IMG_20240714_1.jpg");  // the exact name
  EXPECT_EQ(index.FindSame("img_20240714_1.JPG"), "img_20240714_1.jpg");  // the first twin
  EXPECT_EQ(index.FindSame("IMG_20240714_2.JPG"), "IMG_20240714_2.jpg");
}

// Sequences of lookups, each on a fresh index of its folder, with the answer of
// each lookup: hits and misses in turn, names equal but for letter case, invalid
// bytes, names shorter than the prefix, a prefix's pictures too short to match.
TEST(PartnerIndex, SequencesOfLookups) {
  struct Lookup {
    std::string name, found;
  };
  struct Case {
    const char* what;
    std::vector<std::string> folder;
    std::vector<Lookup> lookups;
  };
  const std::vector<Case> cases = {
      {"misses before, between and after hits",
       {"BBBBBBBBBBB_1.jpg", "DDDDDDDDDDD_1.jpg", "DDDDDDDDDDD_2.jpg"},
       {{"AAAAAAAAAAA_1.jpg", ""},
        {"bbbbbbbbbbb_x.jpg", "BBBBBBBBBBB_1.jpg"},
        {"CCCCCCCCCCC.jpg", ""},
        {"DDDDDDDDDDD_2.jpg", "DDDDDDDDDDD_1.jpg"},
        {"EEEEEEEEEEE.jpg", ""}}},
      {"repeats, and a name asked again after a later one",
       {"AAAAAAAAAAA_1.jpg", "BBBBBBBBBBB_1.jpg"},
       {{"AAAAAAAAAAA.jpg", "AAAAAAAAAAA_1.jpg"},
        {"aaaaaaaaaaa.jpg", "AAAAAAAAAAA_1.jpg"},
        {"BBBBBBBBBBB.jpg", "BBBBBBBBBBB_1.jpg"},
        {"AAAAAAAAAAA.jpg", "AAAAAAAAAAA_1.jpg"},
        {"BBBBBBBBBBB.jpg", "BBBBBBBBBBB_1.jpg"}}},
      {"letter case: the first of the prefix's group, whatever its case",
       {"ABCDEFGHIJK_2.jpg", "abcdefghijk_1.jpg", "Abcdéfghijk_3.jpg", "abcdÉfghijk_0.jpg"},
       {{"AbCdEfGhIjK.jpg", "abcdefghijk_1.jpg"}, {"ABCDÉFGHIJK.jpg", "abcdÉfghijk_0.jpg"}}},
      {"names shorter than the prefix",
       {"ab.jpg", "ab.jpg.jpg", "abc.jpg", "abc.jpg_x.jpg", "abcd.jpg", "b.jpg"},
       {{"a.jpg", ""},
        {"ab.jpg", "ab.jpg.jpg"},  // "ab.jpg" is too short: six characters and ".jpg" needed
        {"abc.jpg", "abc.jpg_x.jpg"},
        {"abcd", "abcd.jpg"},
        {"b", "b.jpg"},
        {"b.jpg", ""}}},
      {"a prefix that another name's prefix begins with",
       {"ABCDEFGHIJ.jpg", "ABCDEFGHIJK.jpg"},
       {{"ABCDEFGHIJ", "ABCDEFGHIJ.jpg"}, {"ABCDEFGHIJKL.jpg", "ABCDEFGHIJK.jpg"}}},
#ifndef _WIN32  // names that Windows cannot hold, or holds as one
      {"invalid bytes after every code point, not equal to one",
       {"x\xFF"
        "aaaaaaaaa.jpg",
        "x\xC3"
        "aaaaaaaaa_1.jpg",
        "xÿaaaaaaaaa_0.jpg", "xŸaaaaaaaaa_1.jpg"},
       {{"xÃaaaaaaaaa.jpg", ""},  // U+00C3, not the byte 0xC3
        {"xŸAAAAAAAAA.jpg", "xÿaaaaaaaaa_0.jpg"},
        {"x\xC3"
         "aaaaaaaaa.jpg",
         "x\xC3"
         "aaaaaaaaa_1.jpg"},
        {"x\xFF"
         "aaaaaaaaa_9.jpg",
         "x\xFF"
         "aaaaaaaaa.jpg"}}},
      {"more pictures of a prefix too short than the cursor looks at",
       {"a.jpg", "a.jpG", "a.jPg", "a.jPG", "a.Jpg", "a.JpG", "a.JPg", "a.JPG", "A.jpg", "A.jpG",
        "A.jPg", "A.jPG", "A.Jpg", "A.JpG", "A.JPg", "A.JPG", "a.jpg.jpg", "b.jpg.jpg"},
       {{"a.jpg", "a.jpg.jpg"}, {"A.JPG", "a.jpg.jpg"}, {"b.jpg", "b.jpg.jpg"}}},
#endif
  };
  for (const Case& c : cases) {
    TempFolder folder;
    for (const std::string& name : c.folder) WriteFile(folder.path(), name);
    const std::vector<std::string> pictures = DirectorySearch(folder.text(), "*.jpg");
    PartnerIndex index(folder.text());
    for (const Lookup& lookup : c.lookups) {
      EXPECT_EQ(index.Find(lookup.name), lookup.found) << c.what << ": '" << lookup.name << "'";
      EXPECT_EQ(FreshSearch(pictures, lookup.name), lookup.found) << c.what;
    }
  }
}

}  // namespace
