#include "hlavni/fltk/widgets.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "hlavni/wrap.h"

namespace fltk {
namespace {

// The designed faces and the Debian fonts that stand in for them. Liberation Sans
// runs wider than MS Sans Serif, so it is drawn one pixel smaller (at 96 DPI; that
// size is scaled), which keeps every caption inside the control it was designed for.
struct FontMapping {
  const char* face;
  bool italic;
  const char* flName;  // FLTK's Xft naming: a leading ' ' is plain, 'I' italic
  int sizeChange;
  Fl_Font index;
};
FontMapping fontMappings[] = {
    {"MS Sans Serif", false, " Liberation Sans", -1, FL_FREE_FONT},
    {"Comic Sans MS", true, "IComic Neue", 0, FL_FREE_FONT + 1},
};

const FontMapping* Find(const FontDef& font) {
  for (const FontMapping& mapping : fontMappings) {
    if (std::strcmp(mapping.face, font.face) == 0 && mapping.italic == font.italic) {
      return &mapping;
    }
  }
  return nullptr;
}

Fl_Align ToFlAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Centre:
    case TextAlign::TopCentre:
      return FL_ALIGN_TOP;
    case TextAlign::Right:
      return FL_ALIGN_TOP_RIGHT;
    case TextAlign::Left:
      break;
  }
  return FL_ALIGN_TOP_LEFT;
}

void HideWindowOf(Fl_Widget* widget, void*) { widget->window()->hide(); }

}  // namespace

Fl_Color ToFlColor(Colour colour) {
  return fl_rgb_color(static_cast<uchar>(colour >> 16), static_cast<uchar>(colour >> 8),
                      static_cast<uchar>(colour));
}

Fl_Font ToFlFont(const FontDef& font) {
  const FontMapping* mapping = Find(font);
  return mapping ? mapping->index : (font.italic ? FL_HELVETICA_ITALIC : FL_HELVETICA);
}

int ToFlSize(const FontDef& font, const Scale& scale) {
  const FontMapping* mapping = Find(font);
  return scale.FontHeight(-font.height + (mapping ? mapping->sizeChange : 0));
}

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
  const std::string resources(reinterpret_cast<const char*>(data), count);
  XFree(data);
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources.c_str());
  if (database == nullptr) return std::nullopt;
  char* kind = nullptr;
  XrmValue value = {0, nullptr};
  std::optional<Scale> scale;
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &kind, &value) && value.addr != nullptr) {
    scale = ScaleOfDpi(std::string(value.addr, strnlen(value.addr, value.size)).c_str());
  }
  XrmDestroyDatabase(database);
  return scale;
}

}  // namespace

Scale ScreenScale() {
  Scale wanted = XftDpiScale().value_or(Scale());
  if (std::optional<Scale> scale = ScaleOfFactor(std::getenv("FOTOPLET_SCALE"))) wanted = *scale;
  const Rect area = WorkArea(wanted.Length(kForm.left), wanted.Length(kForm.top));
  return FitScale(wanted, {area.width, area.height}, ExpandedOuterSize);
}

Rect WorkArea(int x, int y) {
  int left = 0, top = 0, width = 0, height = 0;
  Fl::screen_work_area(left, top, width, height, Fl::screen_num(x, y));
  return {left, top, width, height};
}

Size ExpandedOuterSize(const Scale& scale) {
  return {scale.Length(kForm.clientWidth), scale.Length(ExpandedLayout.height - kForm.frameHeight) +
                                               scale.Length(kForm.frameHeight)};
}

void RegisterFonts() {
  for (const FontMapping& mapping : fontMappings) Fl::set_font(mapping.index, mapping.flName);
}

TextBox::TextBox(int x, int y, int w, int h, TextAlign align)
    : Fl_Box(x, y, w, h), align_(ToFlAlign(align)) {}

void TextBox::text(const std::string& text) {
  text_ = text;
  redraw();
}

void TextBox::draw() {
  draw_box();
  fl_font(labelfont(), labelsize());
  fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
  fl_draw(text_.c_str(), x(), y(), w(), h(), align_ | FL_ALIGN_CLIP, nullptr, 0);
}

int PushButton::handle(int event) {
  const bool enter = event == FL_KEYBOARD && Fl::focus() == this &&
                     (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter);
  // Its accelerator moves the focus to it and presses it, as in a Windows dialog.
  const bool accelerator = event == FL_SHORTCUT && test_shortcut();
  if (accelerator) take_focus();
  if (enter || accelerator) {
    do_callback();
    return 1;
  }
  return Fl_Button::handle(event);
}

// The text wraps as in a Windows message box: at most about as wide as the main
// window (at 96 DPI; scaled), and never wider or higher than the work area holds,
// where it is cut off rather than the OK button pushed off the screen.
void ShowMessageBox(const std::string& text, const Scale& scale) {
  const int margin = scale.Length(16), buttonWidth = scale.Length(75),
            buttonHeight = scale.Length(23), caption = scale.Length(kForm.frameHeight);
  Fl_Window* owner = Fl::first_window();
  const Rect area = owner != nullptr ? WorkArea(owner->x(), owner->y()) : WorkArea(0, 0);
  const int size = ToFlSize(kDefaultFont, scale);
  fl_font(ToFlFont(kDefaultFont), size);
  const int most =
      std::max(1, std::min(scale.Length(kForm.clientWidth) - 2 * margin, area.width - 2 * margin));
  const std::string lines = WrapText(text, most, [](const std::string& line) {
    return static_cast<int>(std::ceil(fl_width(line.c_str())));
  });
  int textWidth = 0, textHeight = 0;
  fl_measure(lines.c_str(), textWidth, textHeight, 0);
  textWidth = std::min(textWidth, most);
  textHeight = std::max(0, std::min(textHeight, area.height - caption - buttonHeight - 3 * margin));
  const int width = std::max(textWidth, buttonWidth) + 2 * margin;
  const int height = textHeight + buttonHeight + 3 * margin;

  Fl_Window box(width, height, kApplicationTitle);
  box.color(FL_BACKGROUND_COLOR);
  TextBox message(margin, margin, textWidth, textHeight);
  message.labelfont(ToFlFont(kDefaultFont));
  message.labelsize(size);
  message.text(lines);
  PushButton ok((width - buttonWidth) / 2, height - margin - buttonHeight, buttonWidth,
                buttonHeight, "OK");
  ok.labelfont(ToFlFont(kDefaultFont));
  ok.labelsize(size);
  ok.callback(HideWindowOf);
  box.end();
  // Centred over the main window when there is one, else on the screen; inside the
  // work area, with room for its caption above.
  const int left = owner != nullptr ? owner->x() + (owner->w() - width) / 2
                                    : area.left + (area.width - width) / 2;
  const int top = owner != nullptr ? owner->y() + (owner->h() - height) / 2
                                   : area.top + (area.height - height) / 2;
  box.position(PlaceInside(left, width, area.left, area.width),
               PlaceInside(top - caption, height + caption, area.top, area.height) + caption);
  box.set_modal();
  box.show();
  ok.take_focus();
  while (box.shown()) Fl::wait();
}

}  // namespace fltk
