// UTF-8 (the form description's and the view's texts) to and from the UTF-16 of
// the Win32 "...W" functions: the platform layer's conversion, so that a name
// reads alike in a list and on disk.
#pragma once

#include <windows.h>

#include <string>

#include "os/wide.h"

namespace win32 {

using os::Utf8;
using os::Wide;

// A window's text as UTF-8.
std::string WindowText(HWND window);

}  // namespace win32
