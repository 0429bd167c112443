// Columns set by tabs.
#include "text/tab_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each table of lines with a tab gets as many tabs as bring its second column to one
// stop, the first at least `gap` past its widest first column; here a character is 3
// wide, a stop every 12 (four characters), and "W" is 7 wide.
TEST(TabColumns, EachTableAlignsAtTheStopPastItsWidestCell) {
  const auto measure = [](const std::string& text) {
    int width = 0;
    for (char c : text) width += c == 'W' ? 7 : 3;
    return width;
  };
  const struct {
    std::string text;
    int gap;
    std::string aligned;
  } cases[] = {
      {"no tabs\nat all", 0, "no tabs\nat all"},
      {"", 0, ""},
      {"ab\tx\nabcdefg\ty", 0, "ab\t\tx\nabcdefg\ty"},  // 6 and 21: the stop at 24
      {"abcd\tx\n\ty", 0, "abcd\tx\n\t\ty"},            // exactly at a stop: to the next one
      {"WW\tx\nabc\ty", 0, "WW\tx\nabc\t\ty"},          // two letters wider than three
      {"a\tx\nprose\nabcdefghi\ty\n", 0, "a\tx\nprose\nabcdefghi\ty\n"},  // two tables
      {"a\tx\ty\nabcde\tz", 0, "a\t\tx\ty\nabcde\tz"},      // only the first tab counts
      {"ab\tx\nabcdefg\ty", 3, "ab\t\t\tx\nabcdefg\t\ty"},  // 21 + 3 reaches 24: to 36
      {"ab\tx\nabcdef\ty", 3, "ab\t\tx\nabcdef\ty"},        // 18 + 3 stays short of 24
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::AlignTabColumns(c.text, 12, c.gap, measure), c.aligned) << c.text;
  }
}

}  // namespace
