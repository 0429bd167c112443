// The FLTK window at the screen's scale (under Xvfb): the factor from the X resource
// Xft.dpi, overridden by FOTOPLET_SCALE; at 100, 125, 150 and 200 per cent the
// window, every control, font, list row, picture and icon are the table's size
// times the factor, both layouts' heights too, every caption fits its control in
// the font at hand, and a session repaints as cleanly as at 96 DPI.
// GoogleTest before FLTK, whose X headers define "None".
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/fl_draw.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "fltk_test_support.h"
#include "hlavni/fltk/directory_browser.h"
#include "hlavni/fltk/fonts.h"
#include "hlavni/fltk/screen_scale.h"
#include "test_support.h"

namespace {

using fltk::DirectoryBrowser;
using fltk::FltkForm;
using fltk_testing::ExpectFullRepaint;
using fltk_testing::OnDisplay;
using fltk_testing::Program;
using testing_support::TempFolder;
namespace fs = std::filesystem;

// For its scope, the root window's resource database (RESOURCE_MANAGER, as xrdb
// sets it) holds `resources`, or nothing; what it held before comes back after.
class XResources {
 public:
  explicit XResources(const char* resources) : root_(RootWindow(fl_display, fl_screen)) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(fl_display, root_, XA_RESOURCE_MANAGER, 0, 1 << 20, False, XA_STRING,
                           &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
      before_ = std::string(reinterpret_cast<char*>(data), count);
      XFree(data);
    }
    Set(resources ? std::optional<std::string>(resources) : std::nullopt);
  }
  ~XResources() { Set(before_); }

 private:
  void Set(const std::optional<std::string>& text) {
    if (text) {
      XChangeProperty(fl_display, root_, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(text->data()),
                      static_cast<int>(text->size()));
    } else {
      XDeleteProperty(fl_display, root_, XA_RESOURCE_MANAGER);
    }
    XSync(fl_display, False);
  }
  Window root_;
  std::optional<std::string> before_;
};

// For its scope, FOTOPLET_SCALE holds `value`, or is unset.
class ScaleVariable {
 public:
  explicit ScaleVariable(const char* value) {
    if (const char* old = std::getenv("FOTOPLET_SCALE")) before_ = old;
    Set(value);
  }
  ~ScaleVariable() { Set(before_ ? before_->c_str() : nullptr); }

 private:
  static void Set(const char* value) {
    if (value) {
      setenv("FOTOPLET_SCALE", value, 1);
    } else {
      unsetenv("FOTOPLET_SCALE");
    }
  }
  std::optional<std::string> before_;
};

class ScreenScale : public OnDisplay {};

TEST_F(ScreenScale, FromXftDpiOverriddenByTheVariable) {
  const struct {
    const char* resources;  // the root window's resource database
    const char* variable;   // FOTOPLET_SCALE
    double factor;
  } cases[] = {
      {nullptr, nullptr, 1},
      {"Xft.dpi:\t96\n", nullptr, 1},
      {"Xft.dpi:\t120\n", nullptr, 1.25},
      {"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", nullptr, 1.5},
      {"Xft.dpi: 192.0\n", nullptr, 2},
      {"Xft.dpi:\t72\n", nullptr, 1},   // never smaller than designed
      {"*.dpi:\t144\n", nullptr, 1.5},  // a looser binding counts as it does for Xft
      {"Xft.dpi:\tmany\n", nullptr, 1},
      {nullptr, "1.5", 1.5},
      {"Xft.dpi:\t192\n", "1.25", 1.25},  // the variable wins
      {"Xft.dpi:\t192\n", "1", 1},
      {"Xft.dpi:\t144\n", "", 1.5},  // an empty or broken variable is not there
      {"Xft.dpi:\t144\n", "1,5", 1.5},
      {"Xft.dpi:\t144\n", "-2", 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.resources ? c.resources : "(no resources)") +
                 " FOTOPLET_SCALE=" + (c.variable ? c.variable : "(unset)"));
    XResources resources(c.resources);
    ScaleVariable variable(c.variable);
    EXPECT_EQ(fltk::ScreenScale().factor(), c.factor);
  }
}

// For its scope, the root window's _NET_WORKAREA (as a desktop's panels set it) is
// the rectangle given, or is not there; FLTK reads it again when it changes.
class WorkAreaProperty {
 public:
  explicit WorkAreaProperty(std::optional<Rect> area)
      : root_(RootWindow(fl_display, fl_screen)),
        atom_(XInternAtom(fl_display, "_NET_WORKAREA", False)) {
    if (area) {
      const long xywh[4] = {area->left, area->top, area->width, area->height};
      XChangeProperty(fl_display, root_, atom_, XA_CARDINAL, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(xywh), 4);
    } else {
      XDeleteProperty(fl_display, root_, atom_);
    }
    Settle();
  }
  ~WorkAreaProperty() {
    XDeleteProperty(fl_display, root_, atom_);
    Settle();
  }

 private:
  static void Settle() {
    for (int i = 0; i < 3; ++i) {
      XSync(fl_display, False);
      Fl::check();
    }
  }
  Window root_;
  Atom atom_;
};

std::string AsText(int x, int y, int w, int h) {
  return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
         std::to_string(h);
}
std::string AsText(const Rect& r) { return AsText(r.left, r.top, r.width, r.height); }

class TooLarge : public OnDisplay {};

// A scale that makes the window larger than the screen's work area (the test's screen
// is 1920 x 1200): the scale is lowered, a whole DPI at a time, until the expanded
// window fits, and the window is placed inside the work area with room for its
// caption above it; every control shows.
TEST_F(TooLarge, ScaleIsLoweredUntilTheExpandedWindowFits) {
  const struct {
    const char* resources;
    const char* variable;
    std::optional<Rect> workArea;
    double wanted;
  } cases[] = {
      {nullptr, "5", std::nullopt, 5},
      {nullptr, "2.5", Rect{0, 0, 1024, 768}, 2.5},
      {"Xft.dpi:\t480\n", nullptr, std::nullopt, 5},
      {"Xft.dpi:\t288\n", nullptr, Rect{0, 40, 1920, 1000}, 3},  // panels above and below
      {nullptr, "2", Rect{300, 0, 900, 1200}, 2},                // a dock at either side
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.resources ? c.resources : "") +
                 " FOTOPLET_SCALE=" + (c.variable ? c.variable : "(unset)"));
    XResources resources(c.resources);
    ScaleVariable variable(c.variable);
    WorkAreaProperty workArea(c.workArea);
    const Rect area = c.workArea.value_or(
        Rect{0, 0, DisplayWidth(fl_display, fl_screen), DisplayHeight(fl_display, fl_screen)});
    ASSERT_EQ(AsText(fltk::WorkArea(0, 0)), AsText(area));
    Program program;
    FltkForm& window = program.window;
    const Scale scale = window.scale();
    EXPECT_LT(scale.factor(), c.wanted);
    EXPECT_GT(scale.factor(), Scale::kMinFactor);
    const Size larger = fltk::ExpandedOuterSize(Scale(scale.factor() + 1 / 96.0));
    EXPECT_TRUE(larger.width > area.width || larger.height > area.height);

    window.widget(Control::Bmakehl)->do_callback();  // expanded
    Fl::check();
    ASSERT_EQ(window.Height(), ExpandedLayout.height);
    const int caption = scale.Length(kForm.frameHeight);
    EXPECT_GE(window.x(), area.left);
    EXPECT_LE(window.x() + window.w(), area.left + area.width);
    EXPECT_GE(window.y() - caption, area.top);
    EXPECT_LE(window.y() + window.h(), area.top + area.height);
    for (const ControlDef& def : kControls) {
      const Fl_Widget* w = window.widget(def.id);
      EXPECT_LE(w->x() + w->w(), window.w()) << def.name;
      EXPECT_LE(w->y() + w->h(), window.h()) << def.name;
    }
  }
}

// A scale that fits is kept, and so is the table's place.
TEST_F(TooLarge, AScaleThatFitsIsKept) {
  WorkAreaProperty workArea(Rect{0, 0, 1920, 1200});
  for (const char* variable : {"1", "1.5", "2", "2.8"}) {
    ScaleVariable scale(variable);
    const Scale wanted = *ScaleOfFactor(variable);
    EXPECT_EQ(fltk::ScreenScale(), wanted) << variable;
  }
}

// The window made at each factor the screen asks for, through either source.
class AtScale : public OnDisplay, public ::testing::WithParamInterface<std::tuple<double, bool>> {
 protected:
  void SetUp() override {
    const auto [factor, throughXftDpi] = GetParam();
    const std::string dpi = "Xft.dpi:\t" + std::to_string(static_cast<int>(factor * 96)) + "\n";
    const std::string text = std::to_string(factor);
    resources_.emplace(throughXftDpi ? dpi.c_str() : nullptr);
    variable_.emplace(throughXftDpi ? nullptr : text.c_str());
    scale_ = Scale(factor);
    program_.emplace();
  }
  void TearDown() override {
    program_.reset();
    variable_.reset();
    resources_.reset();
  }
  FltkForm& window() { return program_->window; }

  Scale scale_;
  std::optional<XResources> resources_;
  std::optional<ScaleVariable> variable_;
  std::optional<Program> program_;
};

TEST_P(AtScale, WindowAndControlsAreTheTableTimesTheScale) {
  EXPECT_EQ(window().scale(), scale_);
  EXPECT_EQ(AsText(window().x(), window().y(), window().w(), 0),
            AsText(scale_.Length(kForm.left), scale_.Length(kForm.top),
                   scale_.Length(kForm.clientWidth), 0));
  for (const ControlDef& def : kControls) {
    SCOPED_TRACE(def.name);
    const Fl_Widget* w = window().widget(def.id);
    EXPECT_EQ(AsText(w->x(), w->y(), w->w(), w->h()), AsText(scale_.Place(def.place)));
    if (def.kind != ControlKind::Picture) {  // a picture has no text
      EXPECT_EQ(w->labelsize(), fltk::ToFlSize(def.font, scale_));
    }
  }
  for (Control id : {Control::DLBHigh, Control::DLBLow}) {
    const DirectoryBrowser* list = window().browser(id);
    EXPECT_EQ(list->row_height(), scale_.Length(kForm.listItemHeight));
    EXPECT_EQ(list->textsize(), fltk::ToFlSize(Describe(id).font, scale_));
    EXPECT_EQ(Fl::box_dx(list->box()), kForm.listFrame);  // a thin line at every scale
  }
  const Fl_Image* picture = window().widget(Control::Image1)->image();
  ASSERT_NE(picture, nullptr);
  const Rect image = scale_.Place(Describe(Control::Image1).place);
  EXPECT_EQ(AsText(0, 0, picture->w(), picture->h()), AsText(0, 0, image.width, image.height));
}

TEST_P(AtScale, BothLayoutsScale) {
  for (const Layout* layout : {&CollapsedLayout, &ExpandedLayout, &CollapsedLayout}) {
    SCOPED_TRACE(layout->height);
    EXPECT_EQ(window().h(), scale_.Length(layout->height - kForm.frameHeight));
    EXPECT_EQ(window().Height(), layout->height);
    const Fl_Widget* list = window().widget(Control::DLBLow);
    const Fl_Widget* bmake = window().widget(Control::Bmake);
    EXPECT_LE(bmake->y() + bmake->h(), window().h());  // the buttons always show
    EXPECT_EQ(list->y() + list->h() <= window().h(), layout == &ExpandedLayout);
    window().widget(Control::Bmakehl)->do_callback();
  }
}

// Each caption, in its control's font, fits the room the control gives it.
TEST_P(AtScale, EveryCaptionFitsItsControl) {
  for (const ControlDef& def : kControls) {
    SCOPED_TRACE(def.name);
    const Fl_Widget* w = window().widget(def.id);
    fl_font(w->labelfont(), w->labelsize());
    int room = w->w();
    if (def.kind == ControlKind::Button) room -= 2 * Fl::box_dx(w->box()) + 4;
    if (def.kind == ControlKind::CheckBox) room -= w->labelsize() + 6;  // the box and its gap
    if (def.kind == ControlKind::Edit) room -= 6;                       // the input's margins
    std::string lines = def.text;
    if (def.kind == ControlKind::Button || def.kind == ControlKind::CheckBox) {
      lines.erase(std::remove(lines.begin(), lines.end(), '&'), lines.end());
    }
    for (size_t at = 0; at <= lines.size();) {
      const size_t end = std::min(lines.find('\n', at), lines.size());
      const std::string line = lines.substr(at, end - at);
      EXPECT_LE(fl_width(line.c_str()), room) << line;
      at = end + 1;
    }
    if (*def.text != '\0') {
      EXPECT_LE(fl_height(), w->h());
    }
  }
}

// A short session: after each step the window equals a full repaint.
TEST_P(AtScale, SessionRepaintsCleanly) {
  TempFolder temp(true);
  fs::create_directories(temp.path() / "vybrane");
  program_.emplace();  // its lists on the temporary folder
  ExpectFullRepaint(window(), "start");
  window().widget(Control::Bmakehl)->do_callback();
  ExpectFullRepaint(window(), "expanding");
  DirectoryBrowser* high = window().browser(Control::DLBHigh);
  high->open(static_cast<int>(high->list().Entries().size()) - 1);
  EXPECT_EQ(window().Directory(Control::DLBHigh), temp.text() + "/vybrane");
  ExpectFullRepaint(window(), "opening a folder");
  window().widget(Control::Bmake)->take_focus();
  ExpectFullRepaint(window(), "focusing Bmake");
  window().widget(Control::Bmakehl)->do_callback();
  ExpectFullRepaint(window(), "collapsing");
  program_.reset();
}

INSTANTIATE_TEST_SUITE_P(Factors, AtScale,
                         ::testing::Combine(::testing::Values(1.0, 1.25, 1.5, 2.0),
                                            ::testing::Values(true, false)),
                         [](const auto& info) {
                           return "x" +
                                  std::to_string(static_cast<int>(std::get<0>(info.param) * 100)) +
                                  (std::get<1>(info.param) ? "_XftDpi" : "_FOTOPLET_SCALE");
                         });

}  // namespace
