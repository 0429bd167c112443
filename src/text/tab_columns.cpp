#include "text/tab_columns.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace text {

std::string AlignTabColumns(const std::string& text, int tabWidth, int gap,
                            const std::function<int(const std::string&)>& measure) {
  if (tabWidth <= 0) return text;
  std::vector<std::string> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::string aligned;
  for (std::size_t first = 0; first < lines.size();) {
    std::size_t last = first;  // the table: first up to (not with) last
    std::vector<int> widths;   // of each row's text before its tab
    while (last < lines.size() && lines[last].find('\t') != std::string::npos) {
      widths.push_back(measure(lines[last].substr(0, lines[last].find('\t'))));
      ++last;
    }
    if (last == first) {
      aligned += lines[first] + "\n";
      ++first;
      continue;
    }
    // Stops are counted from the line's start; a row's first tab leaves the stop its
    // text reaches.
    const int column = (*std::max_element(widths.begin(), widths.end()) + gap) / tabWidth + 1;
    for (std::size_t row = first; row < last; ++row) {
      const std::size_t tab = lines[row].find('\t');
      aligned += lines[row].substr(0, tab) +
                 std::string(column - widths[row - first] / tabWidth, '\t') +
                 lines[row].substr(tab + 1) + "\n";
    }
    first = last;
  }
  aligned.pop_back();  // the last line had no "\n" after it
  return aligned;
}

}  // namespace text
