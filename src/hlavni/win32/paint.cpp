#include "hlavni/win32/paint.h"

#include <cstdint>
#include <vector>

namespace win32 {
namespace {

// A DIB's header for a picture, 24 bits a pixel, rows top to bottom.
BITMAPINFO InfoOf(const Picture& picture) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = picture.width;
  info.bmiHeader.biHeight = -picture.height;  // rows top to bottom
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// The picture's RGB rows as a DIB's BGR ones, each padded to four bytes, into `rows`.
void ToDibRows(const Picture& picture, std::uint8_t* rows) {
  const int stride = (picture.width * 3 + 3) & ~3;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* from = &picture.pixels[(y * picture.width + x) * picture.depth];
      std::uint8_t* to = rows + y * stride + x * 3;
      to[0] = from[2];
      to[1] = from[1];
      to[2] = from[0];
    }
  }
}

}  // namespace

HBITMAP ToBitmap(const Picture& picture) {
  const BITMAPINFO info = InfoOf(picture);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return nullptr;
  ToDibRows(picture, static_cast<std::uint8_t*>(bits));
  return bitmap;
}

void DrawPicture(HDC dc, int x, int y, const Picture& picture) {
  const BITMAPINFO info = InfoOf(picture);
  std::vector<std::uint8_t> rows(static_cast<size_t>((picture.width * 3 + 3) & ~3) *
                                 picture.height);
  ToDibRows(picture, rows.data());
  SetDIBitsToDevice(dc, x, y, picture.width, picture.height, 0, 0, 0, picture.height, rows.data(),
                    &info, DIB_RGB_COLORS);
}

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
