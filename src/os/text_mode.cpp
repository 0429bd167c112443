#include "os/text_mode.h"

#include <cstring>

namespace os {

std::string WithCrLf(const char* data, std::size_t size) {
  std::string text;
  text.reserve(size + size / 16);
  const char* end = data + size;
  for (const char* line = data; line < end;) {  // a line at a time
    const char* feed = static_cast<const char*>(std::memchr(line, '\n', end - line));
    if (feed == nullptr) feed = end;
    text.append(line, feed);
    if (feed < end) text += "\r\n";
    line = feed + 1;
  }
  return text;
}

}  // namespace os
