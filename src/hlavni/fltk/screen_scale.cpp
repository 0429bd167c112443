/*
 * Works out how large to draw the window and how much room it has. ScreenScale picks a wanted
 * scale and passes it to FitScale with the work area and ExpandedOuterSize as the measure;
 * FltkForm uses WorkArea and ExpandedOuterSize again to place itself.
 */
#include "hlavni/fltk/screen_scale.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xresource.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace fltk {
namespace {

// The X resource Xft.dpi as the root window holds it now. Read from the property,
// not from the copy Xlib took when the display was opened, so that a change made
// since (xrdb) counts.
std::optional<Scale> XftDpiScale() {
  if (fl_display == nullptr) return std::nullopt;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(fl_display, RootWindow(fl_display, DefaultScreen(fl_display)),
                         XA_RESOURCE_MANAGER, 0, 1 << 20, False, XA_STRING, &type, &format, &count,
                         &after, &data) != Success ||
      data == nullptr) {
    return std::nullopt;
  }
  // Copied by its length so that Xlib's buffer can be freed at once.
  const std::string resources(reinterpret_cast<const char*>(data), count);
  XFree(data);
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources.c_str());
  if (database == nullptr) return std::nullopt;
  char* kind = nullptr;
  XrmValue value = {0, nullptr};
  std::optional<Scale> scale;
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &kind, &value) && value.addr != nullptr) {
    // The value points into the database, so it is parsed before the database is destroyed;
    // strnlen stops at the terminator or at the stated size.
    scale = ScaleOfDpi(std::string(value.addr, strnlen(value.addr, value.size)).c_str());
  }
  XrmDestroyDatabase(database);
  return scale;
}

}  // namespace

Scale ScreenScale() {
  Scale wanted = XftDpiScale().value_or(Scale());
  if (std::optional<Scale> scale = ScaleOfFactor(std::getenv("FOTOPLET_SCALE"))) wanted = *scale;
  // The window's position is scaled too, so the wanted scale decides which screen is measured.
  const Rect area = WorkArea(wanted.Length(kForm.left), wanted.Length(kForm.top));
  return FitScale(wanted, {area.width, area.height}, ExpandedOuterSize);
}

Rect WorkArea(int x, int y) {
  int left = 0, top = 0, width = 0, height = 0;
  Fl::screen_work_area(left, top, width, height, Fl::screen_num(x, y));
  return {left, top, width, height};
}

Size ExpandedOuterSize(const Scale& scale) {
  // Client area and caption are scaled apart, as SetHeight scales the client area alone.
  return {scale.Length(kForm.clientWidth), scale.Length(ExpandedLayout.height - kForm.frameHeight) +
                                               scale.Length(kForm.frameHeight)};
}

}  // namespace fltk
