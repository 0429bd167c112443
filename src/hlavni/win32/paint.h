// Drawing shared by the owner-drawn controls: the push buttons and the directory lists.
#pragma once

#include <windows.h>

namespace win32 {

// The keyboard focus mark: every other pixel along the edge of `box`, in `colour`.
// Unlike DrawFocusRect it inverts nothing, so it shows alike on every background.
void DrawFocusMark(HDC dc, const RECT& box, COLORREF colour);

}  // namespace win32
