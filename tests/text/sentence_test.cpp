// Sentences with places for values.
#include "text/sentence.h"

#include <gtest/gtest.h>

namespace {

TEST(Sentence, EachPlaceTakesTheNextValue) {
  EXPECT_EQ(text::Fill("Složku „%s“ nelze otevřít.", {"Léto"}), "Složku „Léto“ nelze otevřít.");
  EXPECT_EQ(text::Fill("složku %s, galerie %s", {"low", "index.htm"}),
            "složku low, galerie index.htm");
  // A value is put in as it is, a "%s" in it included; it is not read again.
  EXPECT_EQ(text::Fill("'%s' and %s", {"%s", "b"}), "'%s' and b");
  EXPECT_EQ(text::Fill("%s%s", {"a", ""}), "a");
  // Places without a value stay; values without a place are left out.
  EXPECT_EQ(text::Fill("%s and %s", {"a"}), "a and %s");
  EXPECT_EQ(text::Fill("no place", {"a"}), "no place");
  EXPECT_EQ(text::Fill("", {}), "");
  // A lone '%' is no place.
  EXPECT_EQ(text::Fill("100% of %s", {"it"}), "100% of it");
}

}  // namespace
