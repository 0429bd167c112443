// The FLTK widgets the window is built from, where FLTK's own need a change.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>

#include <string>

#include "hlavni/form.h"

namespace fltk {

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

}  // namespace fltk
