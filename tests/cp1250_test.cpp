#include "os/cp1250.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1250, LiteralsFromUtf8) {
  struct Case {
    std::string utf8, expected;
  };
  const Case cases[] = {
      {"plain ASCII", "plain ASCII"},
      {"snímků", "sn\xEDmk\xF9"},
      {"Vytvořil", "Vytvo\xF8il"},
      {"Skrýt výběr",
       "Skr\xFDt v\xFD"
       "b\xECr"},
      {"Žluťoučký kůň", "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2"},
      {"€ – „“", "\x80 \x96 \x84\x93"},
      {"日本", "??"},  // characters the code page lacks
      {"a\xFF"
       "b",
       "a?b"},          // a byte that is not UTF-8
      {"a\xC3", "a?"},  // cut off at the end
  };
  for (const Case& c : cases) EXPECT_EQ(cp1250::FromUtf8(c.utf8), c.expected) << c.utf8;
}

TEST(Cp1250, LetterCaseAndOrder) {
  auto upper = [](const char* utf8) {
    std::string text = cp1250::FromUtf8(utf8);
    for (char& c : text) c = static_cast<char>(cp1250::Upper(static_cast<unsigned char>(c)));
    return text;
  };
  EXPECT_EQ(upper("abc čřžšťďňěůúýáíéó ąłśźż"), cp1250::FromUtf8("ABC ČŘŽŠŤĎŇĚŮÚÝÁÍÉÓ ĄŁŚŹŻ"));
  EXPECT_EQ(upper("ß 123 _-."), cp1250::FromUtf8("ß 123 _-."));  // no upper case of their own

  auto rank = [](const char* utf8) {
    return cp1250::OrderRank(static_cast<unsigned char>(cp1250::FromUtf8(utf8)[0]));
  };
  EXPECT_EQ(rank("a"), rank("A"));
  EXPECT_EQ(rank("č"), rank("Č"));
  EXPECT_LT(rank("Z"), rank("Č"));  // by the upper-cased letter's code point
  EXPECT_LT(rank("b"), rank("_"));  // "_" lies after the capital letters
  EXPECT_LT(rank("A"), rank("Á"));
}

}  // namespace
