/*
 * Turns line feeds into CR LF in two passes, counting them first so the output is sized once.
 */
#include "os/text_mode.h"

#include <cstring>

namespace os {

std::string WithCrLf(const char* data, std::size_t size) {
  std::string text;
  WithCrLf(data, size, text);
  return text;
}

// `data` must not point into `text`, which the resize may move.
void WithCrLf(const char* data, std::size_t size, std::string& text) {
  const char* end = data + size;
  std::size_t feeds = 0;
  for (const char* at = data; (at = static_cast<const char*>(std::memchr(at, '\n', end - at)));) {
    ++feeds;
    ++at;
  }
  // One byte more per feed: "a\nb" takes 3 + 1 = 4.
  text.resize(size + feeds);  // only room past its earlier size is cleared
  char* out = text.data();
  for (const char* line = data; line < end;) {  // a line at a time
    const char* feed = static_cast<const char*>(std::memchr(line, '\n', end - line));
    // A last line without a feed gains no CR LF.
    if (feed == nullptr) feed = end;
    std::memcpy(out, line, feed - line);
    out += feed - line;
    if (feed < end) {
      *out++ = '\r';
      *out++ = '\n';
    }
    line = feed + 1;
  }
}

}  // namespace os
