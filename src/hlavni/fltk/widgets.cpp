/*
 * Draws text from a stored string instead of an FLTK label, and lets Enter or an accelerator run a
 * button's callback.
 */
#include "hlavni/fltk/widgets.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace fltk {
namespace {

Fl_Align ToFlAlign(TextAlign align) {
  switch (align) {
    // FL_ALIGN_TOP without a side flag centres each line, so both centred kinds share it.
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

}  // namespace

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
  // The last 0 turns off "@" symbols; FL_ALIGN_CLIP cuts text that outgrows the box.
  fl_draw(text_.c_str(), x(), y(), w(), h(), align_ | FL_ALIGN_CLIP, nullptr, 0);
}

int PushButton::handle(int event) {
  const bool enter = event == FL_KEYBOARD && Fl::focus() == this &&
                     (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter);
  // Its accelerator moves the focus to it and presses it, as in a Windows dialog.
  const bool accelerator = event == FL_SHORTCUT && test_shortcut();
  if (accelerator) take_focus();
  if (enter || accelerator) {
    // Returning 1 marks the key as used, and Fl_Button never sees it, so the callback runs once.
    do_callback();
    return 1;
  }
  return Fl_Button::handle(event);
}

}  // namespace fltk
