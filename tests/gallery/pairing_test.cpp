#include "gallery/pairing.h"

#include <gtest/gtest.h>

#include "gallery/page_writer.h"
#include "wildcard_search.h"

namespace {

TEST(Pairing, PrefixPatternAndSuffix) {
  struct Case {
    std::string name, prefix, pattern;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKL.jpg", "ABCDEFGHIJK", "ABCDEFGHIJK*.jpg"},
      {"ABCDEFGHIJK", "ABCDEFGHIJK", "ABCDEFGHIJK*.jpg"},  // exactly 11
      {"a.jpg", "a.jpg", "a.jpg*.jpg"},                    // shorter: taken whole
      {"", "", "*.jpg"},
      // Characters, not bytes: eleven code points, however many bytes each takes.
      {"Дача_000001 лето.jpg", "Дача_000001", "Дача_000001*.jpg"},
      {"😀😀😀😀😀😀😀😀😀😀😀😀.jpg", "😀😀😀😀😀😀😀😀😀😀😀", "😀😀😀😀😀😀😀😀😀😀😀*.jpg"},
      {"crème_00001x.jpg", "crème_00001", "crème_00001*.jpg"},
      {"bad\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFFz.jpg", "bad\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
       "bad\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF*.jpg"},  // each invalid byte one character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamePrefix(c.name), c.prefix) << c.name;
    EXPECT_EQ(PrefixPattern(c.name), c.pattern) << c.name;
  }

  struct Suffix {
    std::string partner;
    size_t start;
    std::string expected;
  };
  const Suffix suffixes[] = {
      {"ABCDEFGHIJKLxyz.jpg", 13, "xyz"},   {"ABCDEFGHIJKL.jpg", 12, "L"},
      {"ABCDEFGHIJKL.jpg", 13, ""},  // exactly start + 3 characters
      {"ABCDEFGHIJK.jpg", 13, ""},   // shorter still
      {"ABCDEFGHIJK.jpg", 12, ""},          {"ABCDEFGHIJKLMN.jpg", 12, "LMN"},
      {"Дача_000001 лето.jpg", 13, "лето"}, {"Дача_000001 лето.jpg", 12, " лето"},
      {"Дача_000001ж.jpg", 12, "ж"},        {"Дача_000001ж.jpg", 13, ""},
      {"S55_0000001😀.jpg", 12, "😀"},        {"S55_0000001x\xFF.jpg", 13, "\xFF"},
  };
  for (const Suffix& s : suffixes) {
    EXPECT_EQ(DescriptionSuffix(s.partner, s.start), s.expected) << s.partner << " " << s.start;
  }
}

TEST(Pairing, WildcardSamples) {
  struct Case {
    std::string pattern, name;
    bool matches;
  };
  const std::string upperC = "Č", lowerC = "č";
  const Case cases[] = {
      {"*.jpg", "a.jpg", true},
      {"*.jpg", "A.JPG", true},
      {"*.jpg", ".jpg", true},
      {"*.jpg", "a.jpeg", false},
      {"*.jpg", "a.jpg.txt", false},
      {"ABCDEFGHIJK*.jpg", "abcdefghijkZZZ.Jpg", true},
      {"ABCDEFGHIJK*.jpg", "ABCDEFGHIJ.jpg", false},
      {"a.jpg*.jpg", "a.jpg", false},  // the star cannot share the ending
      {"a.jpg*.jpg", "a.jpg.jpg", true},
      {"a?c", "abc", false},  // only the star is special
      {"a?c", "A?C", true},
      {upperC + "*", lowerC + "ert.jpg", true},
      {lowerC + "*", upperC + "ERT.jpg", true},
      {"*a*b*", "xxaxxbxx", true},
      {"*a*b", "xxaxxbxx", false},
      {"", "", true},
      {"*", "", true},
      {"ÉTÉ*", "été_2024.jpg", true},  // letter case per code point
      {"*Ж.jpg", "дачаж.JPG", true},
      {"ß*", "SS.jpg", false},  // no single upper case: only itself
      {"ß*", "ß.jpg", true},
      {"😀?*", "😀?x", true},
      {"a*b",
       "a\xFF"
       "b",
       true},  // an invalid byte is one character, matched by the star
      {"a\xFF", "a\xFF", true},
      {"a\xFF", "a\xFE", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
  }
}

TEST(Pairing, PairingBothRuns) {
  struct Case {
    const char* run;
    std::string walked, partner;
    PageEntry expected;
  };
  const Case cases[] = {
      {"L->H",
       "ABCDEFGHIJKL.jpg",
       "ABCDEFGHIJKLxyz.jpg",
       {"ABCDEFGHIJKLxyz.jpg", "ABCDEFGHIJKL.jpg", "ABCDEFGHIJKL.jpgxyz"}},
      {"L->H", "ABCDEFGHIJKL.jpg", "", {"", "ABCDEFGHIJKL.jpg", "ABCDEFGHIJKL.jpg"}},
      {"L->H",
       "ABCDEFGHIJKL.jpg",
       "ABCDEFGHIJKL.jpg",  // suffix from 13: empty
       {"ABCDEFGHIJKL.jpg", "ABCDEFGHIJKL.jpg", "ABCDEFGHIJKL.jpg"}},
      {"L->H",
       "abcdefghijkl.jpg",
       "ABCDEFGHIJKL.JPG",
       {"ABCDEFGHIJKL.JPG", "abcdefghijkl.jpg", "abcdefghijkl.jpg"}},
      {"H->L",
       "ABCDEFGHIJKLxyz.jpg",
       "ABCDEFGHIJKL.jpg",
       {"ABCDEFGHIJKLxyz.jpg", "ABCDEFGHIJKL.jpg", "ABCDEFGHIJKLxyz.jpgL"}},
      {"H->L", "ABCDEFGHIJKLxyz.jpg", "", {"", "ABCDEFGHIJKLxyz.jpg", "ABCDEFGHIJKLxyz.jpg"}},
      // Paired with itself: unlinked, showing the thumbnail's name.
      {"H->L",
       "ABCDEFGHIJKL.jpg",
       "ABCDEFGHIJKL.jpg",
       {"", "ABCDEFGHIJKL.jpg", "ABCDEFGHIJKL.jpgL"}},
      // Equal but for letter case: a different name, so linked.
      {"H->L",
       "ABCDEFGHIJKL.jpg",
       "abcdefghijkl.jpg",
       {"ABCDEFGHIJKL.jpg", "abcdefghijkl.jpg", "ABCDEFGHIJKL.jpgl"}},
  };
  PageEntry entry;  // one for all cases, as a run uses it: nothing may stay from the last
  for (const Case& c : cases) {
    if (std::string(c.run) == "L->H") {
      PairLowHigh(c.walked, c.partner, entry);
    } else {
      PairHighLow(c.walked, c.partner, entry);
    }
    EXPECT_EQ(entry.high, c.expected.high) << c.run << " " << c.walked;
    EXPECT_EQ(entry.low, c.expected.low) << c.run << " " << c.walked;
    EXPECT_EQ(entry.alt, c.expected.alt) << c.run << " " << c.walked;
  }
}

// What a thumbnail's name matches in the partner folder: the beginning of the name
// taken as it stands, so a '*' or '?' in it is an ordinary character.
TEST(Pairing, PartnerTakesTheNameLiterally) {
  struct Case {
    std::string name, candidate;
    bool matches;
  };
  const Case cases[] = {
      {"ABCDEFGHIJKL.jpg", "abcdefghijkZZZ.JPG", true},
      {"Дача_000001 лето.jpg", "ДАЧА_000001-big.jpg", true},
      {"Été_0000001.jpg", "été_0000001 velká.jpg", true},
      {"ЖЖЖЖЖЖЖЖЖЖЖx.jpg", "жжжжжжжжжжж.jpg", true},
      {"a*b_0000001.jpg", "a*b_0000001-big.jpg", true},
      {"a*b_0000001.jpg", "aXXb_0000001-big.jpg", false},  // the star is no wildcard
      {"a?b_0000001.jpg", "axb_0000001-big.jpg", false},
      {"a?b_0000001.jpg", "A?B_0000001.JPG", true},
      {"ABCDEFGHIJKL.jpg", "ABCDEFGHIJK.jpg", true},  // 15 characters: the least that can match
      {"ABCDEFGHIJKL.jpg", "ABCDEFGHIJ.jpg", false},
      {"a.jpg", "a.jpg", false},  // the pattern "a.jpg*.jpg" needs nine characters
      {"a.jpg", "A.JPG.jpg", true},
      {"ABCDEFGHIJKL.jpg", "ABCDEFGHIJKLxyz.png", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsPartner(c.name, c.candidate), c.matches) << c.name << " ~ " << c.candidate;
    if (c.name.find_first_of("*") == std::string::npos) {  // the same as the matcher says
      EXPECT_EQ(WildcardMatch(PrefixPattern(c.name), c.candidate), c.matches) << c.name;
    }
  }
}

}  // namespace
