#include "hlavni/qt/wrap.h"

#include <string_view>

#include "text/utf8.h"

namespace {

// Appends `line` (no "\n" in it) to `out`, broken to fit `width`.
void WrapLine(std::string_view line, int width,
              const std::function<int(const std::string&)>& measure, std::string& out) {
  std::size_t begin = 0;
  for (;;) {
    const std::string_view rest = line.substr(begin);
    if (measure(std::string(rest)) <= width) {
      out += rest;
      return;
    }
    // The longest run of whole characters that fits, and the last space and the last
    // separator inside it: the line ends at `cut` and the next begins at `resume`.
    std::size_t fits = begin, space = begin, separator = begin;
    for (std::size_t at = begin; at < line.size();) {
      std::size_t next = at;
      const char32_t c = text::Decode(line, next);
      if (measure(std::string(line.substr(begin, next - begin))) > width) break;
      fits = next;
      if (c == ' ' && at > begin) space = at;
      if (c == '/' || c == '\\') separator = next;
      at = next;
    }
    std::size_t cut = space, resume = space + 1;
    if (space == begin) {
      if (fits == begin) text::Decode(line, fits);  // at least one character a line
      cut = resume = separator > begin ? separator : fits;
    }
    while (cut > begin && line[cut - 1] == ' ') --cut;
    out += line.substr(begin, cut - begin);
    begin = resume;
    while (begin < line.size() && line[begin] == ' ') ++begin;
    if (begin == line.size()) return;  // only spaces were left
    out += '\n';
  }
}

}  // namespace

std::string WrapText(const std::string& text, int width,
                     const std::function<int(const std::string&)>& measure) {
  std::string out;
  for (std::size_t begin = 0;;) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    WrapLine(std::string_view(text).substr(begin, end - begin), width, measure, out);
    if (end == text.size()) return out;
    out += '\n';
    begin = end + 1;
  }
}
