#include "hlavni/wrap.h"

#include <string_view>
#include <vector>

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
                     const std::function<int(const std::string&)>& measure, int mostLinesOfOne) {
  std::string out;
  for (std::size_t begin = 0;;) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string_view line = std::string_view(text).substr(begin, end - begin);
    // Each wrapped line loses a little at its break: a line a few widths long is
    // shortened to a width less than that, which then wraps into those lines.
    std::string shortened;
    if (mostLinesOfOne > 0 && measure(std::string(line)) > mostLinesOfOne * width) {
      shortened = ShortenInTheMiddle(std::string(line), (mostLinesOfOne - 1) * width, measure);
      line = shortened;
    }
    WrapLine(line, width, measure, out);
    if (end == text.size()) return out;
    out += '\n';
    begin = end + 1;
  }
}

std::string ShortenInTheMiddle(const std::string& line, int width,
                               const std::function<int(const std::string&)>& measure) {
  if (measure(line) <= width) return line;
  // The byte offsets where characters begin, and the end.
  std::vector<std::size_t> starts;
  for (std::size_t at = 0; at < line.size();) {
    starts.push_back(at);
    text::Decode(line, at);
  }
  starts.push_back(line.size());
  const std::size_t characters = starts.size() - 1;
  static constexpr char kEllipsis[] = "…";
  auto shortened = [&](std::size_t keep) {  // `keep` characters from each end
    return line.substr(0, starts[keep]) + kEllipsis + line.substr(starts[characters - keep]);
  };
  // The most characters from each end that fit, found by halving.
  std::size_t low = 0, high = characters / 2;
  while (low < high) {
    const std::size_t middle = (low + high + 1) / 2;
    if (measure(shortened(middle)) <= width) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return shortened(low);
}
