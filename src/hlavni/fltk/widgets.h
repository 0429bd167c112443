// The FLTK widgets the window is built from, where FLTK's own need a change.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>

#include <string>

#include "hlavni/form.h"

namespace fltk {

Fl_Color ToFlColor(Colour colour);

// The FLTK font and size for a font as designed: "MS Sans Serif" becomes Liberation
// Sans, "Comic Sans MS" Comic Neue, both from Debian's font packages.
Fl_Font ToFlFont(const FontDef& font);
// Its size in pixels at `scale`.
int ToFlSize(const FontDef& font, const Scale& scale);
// Registers the fonts ToFlFont returns; call once before drawing.
void RegisterFonts();

// Text drawn exactly as it is: no "@" symbols, no "&" accelerators, "\n" breaks lines.
// For labels, the memo and texts that come from the disk.
class TextBox : public Fl_Box {
 public:
  TextBox(int x, int y, int w, int h, TextAlign align = TextAlign::Left);
  const std::string& text() const { return text_; }
  void text(const std::string& text);

 protected:
  void draw() override;

 private:
  std::string text_;
  Fl_Align align_;
};

// A push button that behaves like a native one: Enter presses it while it has the
// focus, and its accelerator moves the focus to it and presses it.
class PushButton : public Fl_Button {
 public:
  using Fl_Button::Fl_Button;
  int handle(int event) override;
};

// The scale of the screen: the factor in the environment variable FOTOPLET_SCALE
// when it holds one, else the X resource Xft.dpi over 96 when it is set (desktops
// set it for dense screens), else 1; lowered where the window's expanded layout
// would not fit the work area of the screen it opens on. Needs the display open.
Scale ScreenScale();

// The work area (the screen less the desktop's panels) of the screen that holds the
// point (x, y), or of the first screen.
Rect WorkArea(int x, int y);
// The outer size of the window in its expanded layout at `scale`: its client area,
// and above it the room (kForm.frameHeight, scaled) for the window manager's caption.
Size ExpandedOuterSize(const Scale& scale);

// Shows `text` in a modal box with one "OK" button and the application title as
// caption, at `scale`; returns when it is closed.
void ShowMessageBox(const std::string& text, const Scale& scale);

}  // namespace fltk
