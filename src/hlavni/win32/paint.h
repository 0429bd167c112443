// Drawing shared by the owner-drawn controls: the push buttons and the directory lists;
// the program's pictures (pictures.h) on Win32.
#pragma once

#include <windows.h>

#include "hlavni/form.h"
#include "hlavni/pictures.h"
#include "os/scoped_dc.h"

namespace win32 {

// An owner-drawn push button (WM_DRAWITEM) in the classic look, its caption in
// `caption`, its focus mark placed at `scale`.
void DrawPushButton(const DRAWITEMSTRUCT& item, COLORREF caption, const Scale& scale);

// The keyboard focus mark: every other pixel along the edge of `box`, in `colour`.
// Unlike DrawFocusRect it inverts nothing, so it shows alike on every background.
void DrawFocusMark(HDC dc, const RECT& box, COLORREF colour);

// A colour of the form (0xRRGGBB) as a Win32 colour, and back.
inline COLORREF ToColorRef(Colour colour) {
  return RGB((colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF);
}
inline Colour FromColorRef(COLORREF colour) {
  return Colour{GetRValue(colour)} << 16 | Colour{GetGValue(colour)} << 8 | GetBValue(colour);
}

// A 24-bit DIB section of a picture; null when it cannot be made.
os::GdiObject<HBITMAP> ToBitmap(const Picture& picture);
// An icon of an RGBA picture: a 32-bit colour bitmap with its alpha, and a mask;
// null when it cannot be made.
os::Icon ToIcon(const Picture& picture);
// Draws `picture` with its top left at (x, y); an RGBA picture's alpha is left out.
void DrawPicture(HDC dc, int x, int y, const Picture& picture);

}  // namespace win32
