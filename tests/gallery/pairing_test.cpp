#include "gallery/pairing.h"

#include <gtest/gtest.h>

#include "gallery/partner_index.h"
#include "os/name_list.h"
#include "wildcard_search.h"

namespace {

TEST(Pairing, PrefixAndPattern) {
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

// FindPartner by both rules: the own name (byte for byte, then but for letter case)
// first in the low-to-high run, the first of the prefix otherwise.
TEST(Pairing, FindPartnerByRule) {
  os::NameList pictures;
  for (const char* name : {"DSC_0001.JPG", "dsc_0001.jpg", "IMG_20240710_090000.jpg",
                           "IMG_20240714_101502.jpg", "S55_0000001 big.jpg"}) {
    pictures.Add(name);
  }
  PartnerIndex partners(std::move(pictures));
  struct Case {
    std::string picture;
    PartnerRule rule;
    std::string partner;
  };
  const Case cases[] = {
      {"IMG_20240714_101502.jpg", PartnerRule::kOwnNameFirst, "IMG_20240714_101502.jpg"},
      {"IMG_20240714_101502.jpg", PartnerRule::kPrefixOnly, "IMG_20240710_090000.jpg"},
      {"dsc_0001.jpg", PartnerRule::kOwnNameFirst, "dsc_0001.jpg"},  // byte for byte first
      {"Dsc_0001.Jpg", PartnerRule::kOwnNameFirst, "DSC_0001.JPG"},  // then but for case
      {"dsc_0001.jpg", PartnerRule::kPrefixOnly, ""},  // 12 characters: no prefix match
      {"S55_0000001.jpg", PartnerRule::kOwnNameFirst, "S55_0000001 big.jpg"},
      {"S55_0000001.jpg", PartnerRule::kPrefixOnly, "S55_0000001 big.jpg"},
      {"X55_0000001.jpg", PartnerRule::kOwnNameFirst, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindPartner(partners, c.picture, c.rule), c.partner)
        << c.picture << (c.rule == PartnerRule::kOwnNameFirst ? " own name first" : " prefix");
  }
}

}  // namespace
