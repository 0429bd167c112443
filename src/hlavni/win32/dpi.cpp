/*
 * Answers what a window measures at a given DPI, asking user32.dll by name for the newer
 * functions, since importing them would keep the program from starting where they are missing.
 * DpiOf, OuterSize and SystemMetric each look their function up on the first call and keep the
 * pointer, null included. WorkAreaOf needs no lookup.
 */
#include "hlavni/win32/dpi.h"

#include "os/scoped_dc.h"

namespace win32 {
namespace {

// A function of user32.dll, or nullptr on a Windows without it.
template <typename Function>
Function User32(const char* name) {
  const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
  return reinterpret_cast<Function>(reinterpret_cast<void*>(found));
}

}  // namespace

UINT DpiOf(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = User32<GetDpiForWindowFunction>("GetDpiForWindow");
  if (getDpiForWindow != nullptr) {
    const UINT dpi = getDpiForWindow(window);
    // Zero is the answer for an invalid window handle; the screen's DPI serves then.
    if (dpi != 0) return dpi;
  }
  const int dpi = GetDeviceCaps(os::ScopedGetDC(nullptr), LOGPIXELSY);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

SIZE OuterSize(int width, int height, DWORD style, UINT dpi) {
  using AdjustFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = User32<AdjustFunction>("AdjustWindowRectExForDpi");
  RECT outer = {0, 0, width, height};
  if (adjustForDpi == nullptr || !adjustForDpi(&outer, style, FALSE, 0, dpi)) {
    AdjustWindowRectEx(&outer, style, FALSE, 0);
  }
  // The rectangle grows outwards from the client area, so left and top turn negative: a width of
  // 400 with 8 pixel borders spans -8 to 408, which makes 416.
  return {outer.right - outer.left, outer.bottom - outer.top};
}

int SystemMetric(int index, UINT dpi) {
  using MetricFunction = int(WINAPI*)(int, UINT);
  static const auto metricForDpi = User32<MetricFunction>("GetSystemMetricsForDpi");
  return metricForDpi != nullptr ? metricForDpi(index, dpi) : GetSystemMetrics(index);
}

RECT WorkAreaOf(const RECT& rect) {
  MONITORINFO info = {};
  // GetMonitorInfoW fails unless cbSize is set first.
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info)) {
    // The whole primary screen stands as the answer if SystemParametersInfoW fails too.
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
  }
  return info.rcWork;
}

}  // namespace win32
