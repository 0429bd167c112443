#include "hlavni/win32/paint.h"

namespace win32 {

void DrawFocusMark(HDC dc, const RECT& box, COLORREF colour) {
  auto dot = [&](int x, int y) {
    if ((x + y) % 2 == 0) SetPixelV(dc, x, y, colour);  // the dots run on round the corners
  };
  for (int x = box.left; x < box.right; ++x) {
    dot(x, box.top);
    dot(x, box.bottom - 1);
  }
  for (int y = box.top + 1; y < box.bottom - 1; ++y) {
    dot(box.left, y);
    dot(box.right - 1, y);
  }
}

}  // namespace win32
