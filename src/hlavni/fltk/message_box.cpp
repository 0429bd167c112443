#include "hlavni/fltk/message_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>

#include "gallery/texts.h"
#include "hlavni/fltk/fonts.h"
#include "hlavni/fltk/screen_scale.h"
#include "hlavni/fltk/widgets.h"
#include "hlavni/wrap.h"

namespace fltk {
namespace {

void HideWindowOf(Fl_Widget* widget, void*) { widget->window()->hide(); }

}  // namespace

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
                buttonHeight, kOkCaption);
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
