/*
 * Measures a window's text, reads it as UTF-16 and converts it.
 */
#include "hlavni/win32/text.h"

namespace win32 {

std::string WindowText(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  // The count returned excludes the terminating null, so this trims it; 0 leaves the text empty.
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Utf8(text);
}

}  // namespace win32
