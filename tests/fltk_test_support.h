// Helpers for the tests of the FLTK window (under Xvfb): the display opened once,
// the window wired as the program wires it, user input as FLTK delivers it, and
// the window's pixels as the X server shows them.
// Include GoogleTest before this header: FLTK's X headers define "None".
#pragma once

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xutil.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "hlavni/application.h"
#include "hlavni/fltk/fltk_form.h"
#include "hlavni/hlavni.h"
#include "on_display.h"
#include "pixels.h"

namespace fltk_testing {

using window_testing::OnDisplay;

// The window wired as the program wires it: TFhlavni attached, FormCreate, shown,
// drawn. Its directory lists start on the current directory.
struct Program {
  Program() : form(window) {
    window.Attach(&form);
    form.FormCreate();
    window.Show();
    window.wait_for_expose();
    Fl::flush();
  }
  fltk::FltkForm window;
  TFhlavni form;
};

// A press of the left button at height `y` of the window, as FLTK delivers it.
inline void Click(Fl_Widget* widget, int y, bool second = false) {
  Fl::e_x = widget->x() + widget->w() / 3;
  Fl::e_y = y;
  Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
  Fl::e_clicks = second ? 1 : 0;
  widget->handle(FL_PUSH);
  widget->handle(FL_RELEASE);
}

// A key pressed on the window (to the focused widget first, then as a shortcut).
// `text` is what the key types, "" for keys that type nothing.
inline void Key(Fl_Window& window, int key, int state = 0, const char* text = "") {
  static std::string typed;
  typed = text;
  Fl::e_keysym = key;
  Fl::e_state = state;
  Fl::e_text = typed.data();
  Fl::e_length = static_cast<int>(typed.size());
  Fl::handle(FL_KEYBOARD, &window);
  Fl::e_state = 0;
}

// Types ASCII `text` into the focused widget.
inline void Type(Fl_Window& window, const std::string& text) {
  for (char c : text) Key(window, static_cast<unsigned char>(c), 0, std::string(1, c).c_str());
}

using pixels::Difference;
using pixels::Pixels;
using pixels::SaveForALook;

// A rectangle of the window's pixels as the X server shows them, once every pending
// event is handled and every change drawn.
inline Pixels Capture(Fl_Window& window, int x, int y, int width, int height) {
  for (int i = 0; i < 3; ++i) {
    XSync(fl_display, False);
    Fl::check();
  }
  XSync(fl_display, False);
  Pixels pixels{width, height, {}};
  XImage* image = XGetImage(fl_display, fl_xid(&window), x, y, width, height, AllPlanes, ZPixmap);
  if (image == nullptr) return pixels;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      pixels.values.push_back(static_cast<std::uint32_t>(XGetPixel(image, column, row)));
    }
  }
  XDestroyImage(image);
  return pixels;
}

inline Pixels Capture(Fl_Window& window) { return Capture(window, 0, 0, window.w(), window.h()); }

// What is on screen after a user's step equals a full repaint of the same state:
// nothing left behind by what was there before, nothing drawn over what lies above.
inline void ExpectFullRepaint(Fl_Window& window, const std::string& step) {
  const Pixels shown = Capture(window);
  window.redraw();
  const Pixels repainted = Capture(window);
  const std::string difference = Difference(shown, repainted);
  EXPECT_EQ(difference, "") << "after: " << step;
  if (!difference.empty()) SaveForALook(shown, repainted, step);
}

}  // namespace fltk_testing
