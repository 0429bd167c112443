// Helpers for the tests of the Win32 window (under Wine and Xvfb): the display
// opened once, the window wired as the program wires it, the messages a user's
// input brings, and the window's pixels as they are on screen.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "hlavni/application.h"
#include "hlavni/hlavni.h"
#include "hlavni/win32/text.h"
#include "hlavni/win32/win32_form.h"
#include "on_display.h"
#include "pixels.h"

namespace win32_testing {

using window_testing::OnDisplay;

// Handles what is waiting, so that the window is as a user would see it.
inline void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// The window wired as the program wires it: TFhlavni attached, FormCreate, shown.
// Its directory lists start on the current directory.
struct Program {
  Program() : hlavni(window) {
    window.Attach(&hlavni);
    hlavni.FormCreate();
    window.Show();
    Pump();
  }
  ~Program() {
    MSG quit;  // the closed window's WM_QUIT
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
  }
  win32::Win32Form window;
  TFhlavni hlavni;
};

// A key message through the program's message loop, as if typed on `target`.
inline void Key(win32::Win32Form& window, HWND target, UINT message, WPARAM key, LPARAM flags = 0) {
  MSG msg = {target, message, key, flags, GetTickCount(), {0, 0}};
  if (!window.TranslateKey(msg)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  Pump();
}

// Types ASCII `text` into the focused control.
inline void Type(win32::Win32Form& window, const std::string& text) {
  for (char c : text) Key(window, GetFocus(), WM_CHAR, static_cast<unsigned char>(c));
}

using pixels::Difference;
using pixels::Pixels;
using pixels::SaveForALook;

// A rectangle of the window's client area as it is on screen, once every pending
// message is handled. The caret is hidden meanwhile: it blinks.
inline Pixels Capture(HWND window, int x, int y, int width, int height) {
  Pump();
  Pixels pixels{width, height, std::vector<std::uint32_t>(static_cast<size_t>(width) * height)};
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, x, y, SRCCOPY);
  GdiFlush();
  std::copy_n(static_cast<const std::uint32_t*>(bits), pixels.values.size(), pixels.values.data());
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return pixels;
}

inline Pixels Capture(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return Capture(window, 0, 0, client.right, client.bottom);
}

// What is on screen after a user's step equals a full repaint of the same state
// (every control and frame erased and painted again): nothing left behind by what
// was there before, nothing stale in a control's frame or scroll bar.
inline void ExpectFullRepaint(HWND window, const std::string& step) {
  HideCaret(nullptr);
  const Pixels shown = Capture(window);
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
  const Pixels repainted = Capture(window);
  const std::string difference = Difference(shown, repainted);
  EXPECT_EQ(difference, "") << "after: " << step;
  if (!difference.empty()) SaveForALook(shown, repainted, step);
  ShowCaret(nullptr);
}

}  // namespace win32_testing
