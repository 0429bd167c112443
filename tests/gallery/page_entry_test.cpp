/*
 * Checks, from tables of names, how a picture and its partner become one page entry. The first
 * test pins the piece cut from the partner's name; the second pins the whole entry, whose alt text
 * is the walked name, extension included, followed by that piece.
 */
#include "gallery/page_entry.h"

#include <gtest/gtest.h>

namespace {

TEST(PageEntry, DescriptionSuffix) {
  struct Suffix {
    std::string partner;
    // Counted from 1 in characters, not bytes: in "ABCDEFGHIJKLxyz.jpg" the 13th is "x", so 13
    // gives "xyz" once the last four characters are dropped.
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

// The low-to-high run cuts the partner's name from character 13, the high-to-low run from 12, so
// there "ABCDEFGHIJKL.jpg" adds "L" to the alt text.
TEST(PageEntry, PairingBothRuns) {
  struct Case {
    const char* run;
    std::string walked, partner;
    // Initialised in the order high, low, alt. With no partner, high is empty and the walked name
    // stands in low, whichever run it is.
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
    // Converted to std::string because comparing two char pointers with == would compare
    // addresses, not text.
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
