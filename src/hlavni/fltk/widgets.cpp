#include "hlavni/fltk/widgets.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstring>

namespace fltk {
namespace {

// The designed faces and the Debian fonts that stand in for them. Liberation Sans
// runs wider than MS Sans Serif, so it is drawn one pixel smaller, which keeps every
// caption inside the control it was designed for.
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

int ToFlSize(const FontDef& font) {
  const FontMapping* mapping = Find(font);
  return -font.height + (mapping ? mapping->sizeChange : 0);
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

void ShowMessageBox(const std::string& text) {
  const int margin = 16, buttonWidth = 75, buttonHeight = 23;
  fl_font(ToFlFont(kDefaultFont), ToFlSize(kDefaultFont));
  int textWidth = 0, textHeight = 0;
  fl_measure(text.c_str(), textWidth, textHeight, 0);
  textWidth = std::min(textWidth, Fl::w() - 4 * margin);
  const int width = std::max(textWidth, buttonWidth) + 2 * margin;
  const int height = textHeight + buttonHeight + 3 * margin;

  Fl_Window box(width, height, kApplicationTitle);
  box.color(FL_BACKGROUND_COLOR);
  TextBox message(margin, margin, textWidth, textHeight);
  message.labelfont(ToFlFont(kDefaultFont));
  message.labelsize(ToFlSize(kDefaultFont));
  message.text(text);
  PushButton ok((width - buttonWidth) / 2, height - margin - buttonHeight, buttonWidth,
                buttonHeight, "OK");
  ok.labelfont(ToFlFont(kDefaultFont));
  ok.labelsize(ToFlSize(kDefaultFont));
  ok.callback(HideWindowOf);
  box.end();
  // Centred over the main window when there is one, else on the screen.
  Fl_Window* owner = Fl::first_window();
  if (owner != nullptr) {
    box.position(owner->x() + (owner->w() - width) / 2, owner->y() + (owner->h() - height) / 2);
  } else {
    box.position((Fl::w() - width) / 2, (Fl::h() - height) / 2);
  }
  box.set_modal();
  box.show();
  ok.take_focus();
  while (box.shown()) Fl::wait();
}

}  // namespace fltk
