// The tests' wildcard search, the reference of the pairing tests, against glibc's
// fnmatch (POSIX systems only).
#include "wildcard_search.h"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The tests' wildcard search against fnmatch(FNM_CASEFOLD) on ASCII names and star
// patterns.
TEST(WildcardSearch, AgreesWithFnmatch) {
  std::mt19937 random(7);
  const std::string letters = "aAbBc.*";
  auto make = [&](bool pattern) {
    std::string text;
    size_t length = random() % 9;
    for (size_t i = 0; i < length; ++i) {
      char c = letters[random() % (letters.size() - (pattern ? 0 : 1))];
      text += c;
    }
    return text;
  };
  for (int i = 0; i < 200000; ++i) {
    const std::string pattern = make(true), name = make(false);
    bool expected = fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
    ASSERT_EQ(WildcardMatch(pattern, name), expected) << pattern << " ~ " << name;
  }
}

}  // namespace
