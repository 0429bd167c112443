// UTF-8 (the form description's and the view's texts) to and from the UTF-16 of
// the Win32 "...W" functions.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace win32 {

std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

// A window's text as UTF-8.
std::string WindowText(HWND window);

// 0xRRGGBB as a Win32 colour.
inline COLORREF ToColorRef(std::uint32_t rgb) {
  return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace win32
