// UTF-8 to and from UTF-16 at the edge of the Windows functions, and the wide command
// line split into UTF-8 arguments.
#include "os/wide.h"

#include <windows.h>

#include <shellapi.h>  // after windows.h, which it needs

#include "text/utf8.h"

namespace os {
namespace {

// The surrogate that the three bytes at `at` stand for, or 0 when they do not form one.
char32_t SurrogateAt(std::string_view utf8, std::size_t at) {
  if (at + 3 > utf8.size()) return 0;
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[at + k]); };
  if (byte(0) != 0xED || byte(1) < 0xA0 || byte(1) > 0xBF || (byte(2) & 0xC0) != 0x80) return 0;
  return 0xD000 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
}

}  // namespace

// Any other byte that is not UTF-8 (the system never gives one) becomes U+FFFD.
std::wstring Wide(std::string_view utf8) {
  std::wstring wide;
  wide.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    if (const char32_t surrogate = SurrogateAt(utf8, at)) {
      wide += static_cast<wchar_t>(surrogate);
      at += 3;
      continue;
    }
    char32_t c = text::Decode(utf8, at);
    if (text::IsInvalidByte(c)) c = text::kReplacement;
    if (c < 0x10000) {
      wide += static_cast<wchar_t>(c);
    } else {
      wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    }
  }
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  std::string utf8;
  utf8.reserve(wide.size());
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const char32_t unit = static_cast<char16_t>(wide[i]);
    const char32_t next = i + 1 < wide.size() ? static_cast<char16_t>(wide[i + 1]) : 0;
    if (unit >= 0xD800 && unit <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF) {
      text::Append(utf8, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
      ++i;
    } else {
      text::Append(utf8, unit);  // a surrogate alone in its three-byte form, as Wide reads it
    }
  }
  return utf8;
}

// The wide command line split as the C run-time splits it; argv, in the ANSI code
// page, would lose every character outside it. A '"' cannot be in a Windows name:
// one that ends an argument is the quote that a backslash before it escaped, as
// in "D:\Fotky 2024\", and stands for that backslash.
std::vector<std::string> SplitCommandLine(const std::wstring& commandLine) {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(commandLine.c_str(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) {
    std::wstring argument = wide[i];
    if (!argument.empty() && argument.back() == L'"') argument.back() = L'\\';
    arguments.push_back(Utf8(argument));
  }
  LocalFree(wide);
  return arguments;
}

}  // namespace os
