// The dots per inch of a window and the system measures at them. The program is
// built for Windows XP and up: the functions of later Windows are looked up when
// called, and their older stand-ins answer where they are missing.
#pragma once

#include <windows.h>

#include "hlavni/form.h"

namespace win32 {

// Messages of Windows 8.1 and 10 that the headers for older targets lack.
constexpr UINT kDpiChanged = 0x02E0;        // WM_DPICHANGED
constexpr UINT kGetDpiScaledSize = 0x02E4;  // WM_GETDPISCALEDSIZE

// The window's DPI (GetDpiForWindow, Windows 10), else the screen's.
UINT DpiOf(HWND window);
// The scale of a window at `dpi`.
inline Scale ScaleOf(UINT dpi) { return Scale(dpi / 96.0); }

// The outer size of a window whose client area is `width` by `height` at `dpi`.
SIZE OuterSize(int width, int height, DWORD style, UINT dpi);
// A system measure (SM_CXICON and the like) at `dpi`.
int SystemMetric(int index, UINT dpi);
// The work area (the screen less the task bar) of the monitor nearest `rect`, in the
// pixels of a window that follows its monitor's DPI.
RECT WorkAreaOf(const RECT& rect);

}  // namespace win32
