// Windows only: a device context, the objects selected into it, and the GDI objects
// and icons that the window and the message box's measuring make, each given back
// when its owner's scope ends, so that no return path can leak one.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace os {

// GetDC(window) for as long as the object lives; the screen's for a null window.
class ScopedGetDC {
 public:
  explicit ScopedGetDC(HWND window) : window_(window), dc_(GetDC(window)) {}
  ScopedGetDC(const ScopedGetDC&) = delete;
  ScopedGetDC& operator=(const ScopedGetDC&) = delete;
  ~ScopedGetDC() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  operator HDC() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// `object` selected into `dc` for as long as the object lives; then what was there.
class ScopedSelectObject {
 public:
  ScopedSelectObject(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ScopedSelectObject(const ScopedSelectObject&) = delete;
  ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;
  ~ScopedSelectObject() {
    if (old_ != nullptr && old_ != HGDI_ERROR) SelectObject(dc_, old_);
  }

 private:
  HDC dc_;
  HGDIOBJ old_;
};

struct DeleteGdiObject {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct DestroyIconHandle {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};

// A brush, font or bitmap deleted with DeleteObject when its owner lets it go. Not
// while it is selected into a DC or shown by a window that is still there: the owner
// outlives those uses.
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, DeleteGdiObject>;
// An icon made at run time, destroyed with DestroyIcon when its owner lets it go.
using Icon = std::unique_ptr<std::remove_pointer_t<HICON>, DestroyIconHandle>;

}  // namespace os
