#include "hlavni/win32/paint.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "hlavni/win32/text.h"
#include "os/scoped_dc.h"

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

// Where a button's focus mark goes: inside its edge as the system puts it (4 pixels
// at 96 DPI, scaled), but clear of a caption that reaches further, and never on the
// raised edge the system draws.
RECT FocusMarkOf(HDC dc, const RECT& button, const RECT& label, const std::wstring& caption,
                 const Scale& scale) {
  RECT text = label;
  DrawTextW(dc, caption.c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
  const int width = text.right - text.left, height = text.bottom - text.top;
  text.left = label.left + (label.right - label.left - width) / 2;  // centred, as drawn
  text.right = text.left + width;
  text.top = label.top + (label.bottom - label.top - height) / 2;
  text.bottom = text.top + height;
  RECT mark = button;
  const int inset = scale.Length(kForm.focusMarkInset), edge = kForm.buttonEdge;
  InflateRect(&mark, -inset, -inset);
  mark.left = std::max(std::min(mark.left, text.left - 1), button.left + edge);
  mark.right = std::min(std::max(mark.right, text.right + 1), button.right - edge);
  mark.top = std::max(std::min(mark.top, text.top - 1), button.top + edge);
  mark.bottom = std::min(std::max(mark.bottom, text.bottom + 1), button.bottom - edge);
  return mark;
}

}  // namespace

os::GdiObject<HBITMAP> ToBitmap(const Picture& picture) {
  const BITMAPINFO info = InfoOf(picture);
  void* bits = nullptr;
  os::GdiObject<HBITMAP> bitmap(
      CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (bitmap == nullptr) return nullptr;
  ToDibRows(picture, static_cast<std::uint8_t*>(bits));
  return bitmap;
}

os::Icon ToIcon(const Picture& picture) {
  BITMAPV5HEADER header = {};
  header.bV5Size = sizeof header;
  header.bV5Width = picture.width;
  header.bV5Height = -picture.height;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  // The icon is made of copies: both bitmaps go when this function returns.
  const os::GdiObject<HBITMAP> colour(CreateDIBSection(os::ScopedGetDC(nullptr),
                                                       reinterpret_cast<BITMAPINFO*>(&header),
                                                       DIB_RGB_COLORS, &bits, nullptr, 0));
  if (colour == nullptr) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (size_t i = 0; i < static_cast<size_t>(picture.width) * picture.height; ++i) {
    const std::uint8_t* p = &picture.pixels[i * picture.depth];
    const std::uint32_t alpha = picture.depth == 4 ? p[3] : 0xFF;
    pixels[i] = alpha << 24 | static_cast<std::uint32_t>(p[0]) << 16 |
                static_cast<std::uint32_t>(p[1]) << 8 | p[2];
  }
  const os::GdiObject<HBITMAP> mask(CreateBitmap(picture.width, picture.height, 1, 1, nullptr));
  if (mask == nullptr) return nullptr;
  ICONINFO info = {TRUE, 0, 0, mask.get(), colour.get()};
  return os::Icon(CreateIconIndirect(&info));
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

// A push button in the classic look with its caption in the table's colour.
void DrawPushButton(const DRAWITEMSTRUCT& item, COLORREF caption, const Scale& scale) {
  RECT box = item.rcItem;
  const bool pushed = (item.itemState & ODS_SELECTED) != 0;
  DrawFrameControl(item.hDC, &box, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
  const std::wstring text = Wide(WindowText(item.hwndItem));
  RECT label = item.rcItem;
  if (pushed) OffsetRect(&label, 1, 1);
  SetBkMode(item.hDC, TRANSPARENT);
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  if (disabled) {  // engraved, as the system draws a disabled caption
    OffsetRect(&label, 1, 1);
    SetTextColor(item.hDC, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextW(item.hDC, text.c_str(), -1, &label, format);
    OffsetRect(&label, -1, -1);
  }
  const COLORREF ink = disabled ? GetSysColor(COLOR_GRAYTEXT) : caption;
  SetTextColor(item.hDC, ink);
  DrawTextW(item.hDC, text.c_str(), -1, &label, format);
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
    DrawFocusMark(item.hDC, FocusMarkOf(item.hDC, item.rcItem, label, text, scale), ink);
  }
}

}  // namespace win32
