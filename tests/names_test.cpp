/*
 * Checks the file name rules that pair one image with another for a page. A name is cut to its
 * first 11 characters, the prefix becomes a wildcard pattern, and a walked name with the partner
 * found for it becomes an entry of high, low and alt. Each test runs a table of cases through
 * these functions. The checks don't stop at a failure, so each one prints its inputs to identify
 * the row.
 */
#include "gallery/names.h"

#include <gtest/gtest.h>

#include "os/cp1250.h"

namespace {

TEST(Names, PrefixPatternAndSuffix) {
  struct Case {
    std::string name, prefix, pattern;
  };
  // A name shorter than 11 characters keeps its extension in the prefix, so "a.jpg" gives
  // "a.jpg*.jpg", a pattern that WildcardSamples shows does not match "a.jpg" itself.
  const Case cases[] = {
      {"ABCDEFGHIJKL.jpg", "ABCDEFGHIJK", "ABCDEFGHIJK*.jpg"},
      {"ABCDEFGHIJK", "ABCDEFGHIJK", "ABCDEFGHIJK*.jpg"},  // exactly 11
      {"a.jpg", "a.jpg", "a.jpg*.jpg"},                    // shorter: taken whole
      {"", "", "*.jpg"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NamePrefix(c.name), c.prefix) << c.name;
    EXPECT_EQ(PrefixPattern(c.name), c.pattern) << c.name;
  }

  // `start` counts characters from 1 and the last four are dropped: in "ABCDEFGHIJKLxyz.jpg" the
  // 13th is x, which leaves "xyz".
  struct Suffix {
    std::string partner;
    size_t start;
    std::string expected;
  };
  const Suffix suffixes[] = {
      {"ABCDEFGHIJKLxyz.jpg", 13, "xyz"}, {"ABCDEFGHIJKL.jpg", 12, "L"},
      {"ABCDEFGHIJKL.jpg", 13, ""},  // exactly start + 3 characters
      {"ABCDEFGHIJK.jpg", 13, ""},   // shorter still
      {"ABCDEFGHIJK.jpg", 12, ""},        {"ABCDEFGHIJKLMN.jpg", 12, "LMN"},
  };
  for (const Suffix& s : suffixes) {
    EXPECT_EQ(DescriptionSuffix(s.partner, s.start), s.expected) << s.partner << " " << s.start;
  }
}

TEST(Names, WildcardSamples) {
  struct Case {
    std::string pattern, name;
    bool matches;
  };
  // One byte each in code page 1250, so these two check that letter case is ignored beyond ASCII
  // too.
  const std::string upperC = cp1250::FromUtf8("Č"), lowerC = cp1250::FromUtf8("č");
  // A pattern has to cover the whole name: "*a*b" fails on "xxaxxbxx" because the name goes on
  // after its b.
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WildcardMatch(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
  }
}

TEST(Names, PairingBothRuns) {
  struct Case {
    const char* run;
    std::string walked, partner;
    PageEntry expected;
  };
  // The alt is the whole walked name, extension included, plus the partner's suffix, taken from
  // character 13 for L->H and from 12 for H->L. So the partner "ABCDEFGHIJKL.jpg" adds nothing in
  // the first and "L" in the second. Without a partner, high is empty and low is the walked name.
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
    // Made a string first, since == on two char pointers would compare addresses, not text.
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

}  // namespace
