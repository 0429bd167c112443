// The listing order in memory: the comparison of names' beginnings, and the sort
// of a listing, both against the order's definition on decoded characters.
#include "os/listing_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace {

// The upper-cased characters of the first `chars` characters of `name`.
std::vector<char32_t> UpperChars(const std::string& name, size_t chars = SIZE_MAX) {
  std::vector<char32_t> upper;
  for (size_t at = 0; at < name.size() && upper.size() < chars;) {
    upper.push_back(text::Upper(text::Decode(name, at)));
  }
  return upper;
}

// The order's definition: upper-cased code points (an invalid byte after every
// code point), a text that ends first before a longer one; ties by bytes.
bool ListsBefore(const std::string& a, const std::string& b) {
  const std::vector<char32_t> ua = UpperChars(a), ub = UpperChars(b);
  return ua != ub ? ua < ub : a < b;
}

std::vector<std::string> Sorted(const std::vector<std::string>& names) {
  os::NameList list;
  for (const std::string& name : names) list.Add(name);
  os::PutInListingOrder(list);
  return list.ToVector();
}

TEST(ListingOrder, ComparesBeginnings) {
  struct Case {
    std::string a, b;
    size_t chars;
    int expected;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKx", "abcdefghijkY", 11, 0},  // the ASCII words, letter case ignored
      {"ABCDEFGHIJKx", "abcdefghijkY", 12, -1},
      {"ABCDEFGH", "abcdefgh", 8, 0},          // one word
      {"ABCDEFGH_", "abcdefghA", 9, 1},        // '_' after letters
      {"S55@0000001", "S55`0000001", 11, -1},  // '@' and '`' are no letters
      {"S55[0000001", "S55{0000001", 11, -1},  // nor '[' and '{'
      {"S55{0000001", "S55[0000001", 11, 1},
      {"abc", "ABCD", 11, -1},  // ends first
      {"abcd", "ABC", 3, 0},
      {"", "", 11, 0},
      {"čau", "ČAU", 3, 0},  // letter case per code point
      {"Čau", "Dau", 3, 1},  // by code point, not alphabet
      {"жжжжжжжжжжжz", "ЖЖЖЖЖЖЖЖЖЖЖa", 11, 0},
      {"a\xFF", "a😀", 2, 1},  // an invalid byte after every code point
      {"a\xC3", "aÃ", 2, 1},  // the byte 0xC3 is not U+00C3
      {"a\xFE", "a\xFF", 2, -1},
      {"ABCDEFGHIJé", "abcdefghijÉ", 11, 0},  // past ASCII in the word's reach
      {"ABCDEFGHIJKLMNOPQ", "abcdefghijklmnopR", 16, 0},
      {"ABCDEFGHIJKLMNOPQ", "abcdefghijklmnopR", 17, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(os::CompareInListingOrder(c.a, c.b, c.chars), c.expected)
        << "'" << c.a << "' '" << c.b << "' " << c.chars;
    EXPECT_EQ(os::CompareInListingOrder(c.b, c.a, c.chars), -c.expected) << "swapped";
  }
}

// Random names against the definition: the comparison for every beginning up to
// 20 characters, and the sort of all of them. Enough names for the sort to spread
// them over buckets at many depths: keys that agree for 8, 16 and 40 bytes, keys
// that end inside a group, a group of 64 names equal but for letter case,
// non-ASCII and invalid bytes at every depth.
TEST(ListingOrder, AgreesWithTheDefinition) {
  std::mt19937 random(17);
  const std::vector<std::string> stems = {
      "", "S5500", "img_2026_", "IMG_2026_", std::string(40, 'x'), "žluťoučký kůň ", "\xFF\xFE"};
  const std::vector<std::string> letters = {"0", "1", "9",    "a",    "A",   "z", "_",
                                            " ", "@", "[",    "`",    "{",   "č", "Č",
                                            "ж", "😀", "\xFF", "\xC3", ".jpg"};
  std::set<std::string> distinct;
  for (int i = 0; i < 2500; ++i) {
    std::string name = "n" + stems[random() % stems.size()];
    for (size_t k = 0, length = random() % 12; k < length; ++k) {
      name += letters[random() % letters.size()];
    }
    distinct.insert(name);
  }
  for (int mask = 0; mask < 64; ++mask) {  // "abcdef" in every letter case
    std::string name = "abcdef";
    for (int k = 0; k < 6; ++k) {
      if (mask & (1 << k)) name[k] = static_cast<char>(name[k] - 'a' + 'A');
    }
    distinct.insert(name);
    distinct.insert(name + ".jpg");
  }
  std::vector<std::string> names(distinct.begin(), distinct.end());
  std::shuffle(names.begin(), names.end(), random);

  for (size_t i = 0; i + 1 < names.size(); ++i) {
    const std::string &a = names[i], &b = names[i + 1];
    for (size_t chars = 0; chars <= 20; ++chars) {
      const std::vector<char32_t> ua = UpperChars(a, chars), ub = UpperChars(b, chars);
      const int expected = ua < ub ? -1 : ua > ub ? 1 : 0;
      ASSERT_EQ(os::CompareInListingOrder(a, b, chars), expected)
          << "'" << a << "' '" << b << "' " << chars;
    }
  }

  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end(), ListsBefore);
  EXPECT_EQ(Sorted(names), expected);
}

// A listing of one name, of none, and of names all alike but for letter case.
TEST(ListingOrder, SortsSmallAndEqualListings) {
  EXPECT_EQ(Sorted({}), std::vector<std::string>{});
  EXPECT_EQ(Sorted({"a"}), std::vector<std::string>{"a"});
  std::vector<std::string> cased;
  for (int mask = 0; mask < 128; ++mask) {  // enough for the sort's buckets
    std::string name = "picture";
    for (int k = 0; k < 7; ++k) {
      if (mask & (1 << k)) name[k] = static_cast<char>(name[k] - 'a' + 'A');
    }
    cased.push_back(name);
  }
  std::vector<std::string> expected = cased;
  std::sort(expected.begin(), expected.end());  // equal keys: by their bytes
  std::reverse(cased.begin(), cased.end());
  EXPECT_EQ(Sorted(cased), expected);
}

}  // namespace
