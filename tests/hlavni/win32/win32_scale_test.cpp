// The Win32 window at its screen's DPI (under Wine and Xvfb, the DPI set in the
// prefix by win32_scale.sh and named in FOTOPLET_TEST_DPI): the window, every
// control, font, list row, picture and icon at the table's size times DPI / 96,
// both layouts' heights too; every caption fits its control in the font at hand;
// a session repaints as cleanly as at 96 DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "hlavni/win32/dpi.h"
#include "test_support.h"
#include "win32_test_support.h"

namespace {

using testing_support::TempFolder;
using win32::Win32Form;
using win32_testing::ExpectFullRepaint;
using win32_testing::OnDisplay;
using win32_testing::Program;
namespace fs = std::filesystem;

class AtScreenDpi : public OnDisplay {
 protected:
  void SetUp() override {
    const char* dpi = std::getenv("FOTOPLET_TEST_DPI");
    ASSERT_NE(dpi, nullptr) << "run by win32_scale.sh, which names the prefix's DPI";
    dpi_ = static_cast<UINT>(std::atoi(dpi));
    scale_ = win32::ScaleOf(dpi_);
    program_ = std::make_unique<Program>();
  }
  Win32Form& window() { return program_->window; }
  HWND Item(Control id) { return window().Item(id); }
  Rect PlaceOf(Control id) {
    RECT box;
    GetWindowRect(Item(id), &box);
    MapWindowPoints(nullptr, window().Handle(), reinterpret_cast<POINT*>(&box), 2);
    return {box.left, box.top, box.right - box.left, box.bottom - box.top};
  }
  // The size of `text` in the control's own font.
  SIZE TextSize(Control id, const std::string& text) {
    HWND control = Item(id);
    HDC dc = GetDC(control);
    HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    const std::wstring wide = win32::Wide(text);
    SIZE size = {0, 0};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    TEXTMETRICW metrics = {};
    GetTextMetricsW(dc, &metrics);
    size.cy = metrics.tmHeight;
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
  }

  UINT dpi_ = 96;
  Scale scale_;
  std::unique_ptr<Program> program_;
};

std::string AsText(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) +
         "x" + std::to_string(r.height);
}

TEST_F(AtScreenDpi, WindowAndControlsAreTheTableTimesTheScale) {
  EXPECT_EQ(win32::DpiOf(window().Handle()), dpi_);
  EXPECT_EQ(window().scale().factor(), dpi_ / 96.0);
  RECT outer, client;
  GetWindowRect(window().Handle(), &outer);
  GetClientRect(window().Handle(), &client);
  EXPECT_EQ(outer.left, scale_.Length(kForm.left));
  EXPECT_EQ(outer.top, scale_.Length(kForm.top));
  EXPECT_EQ(client.right, scale_.Length(kForm.clientWidth));

  for (const ControlDef& def : kControls) {
    SCOPED_TRACE(def.name);
    Rect expected = scale_.Place(def.place);
    if (def.kind == ControlKind::Label && def.align == TextAlign::Left && *def.text != '\0') {
      // A label grows to fit its text where the font at hand runs wider.
      expected.width = std::max(expected.width, static_cast<int>(TextSize(def.id, def.text).cx));
    }
    EXPECT_EQ(AsText(PlaceOf(def.id)), AsText(expected));
    if (def.kind != ControlKind::Picture) {
      LOGFONTW font = {};
      GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(def.id), WM_GETFONT, 0, 0)), sizeof font,
                 &font);
      EXPECT_EQ(font.lfHeight, scale_.FontHeight(def.font.height));
    }
  }
  for (Control list : {Control::DLBHigh, Control::DLBLow}) {
    EXPECT_EQ(SendMessageW(Item(list), LB_GETITEMHEIGHT, 0, 0),
              scale_.Length(kForm.listItemHeight));
  }
  BITMAP picture = {};
  GetObjectW(
      reinterpret_cast<HBITMAP>(SendMessageW(Item(Control::Image1), STM_GETIMAGE, IMAGE_BITMAP, 0)),
      sizeof picture, &picture);
  const Rect image = scale_.Place(Describe(Control::Image1).place);
  EXPECT_EQ(std::make_pair(picture.bmWidth, picture.bmHeight),
            std::make_pair(static_cast<LONG>(image.width), static_cast<LONG>(image.height)));
  for (auto [which, metric] :
       {std::make_pair(ICON_SMALL, SM_CXSMICON), std::make_pair(ICON_BIG, SM_CXICON)}) {
    ICONINFO info = {};
    ASSERT_TRUE(GetIconInfo(
        reinterpret_cast<HICON>(SendMessageW(window().Handle(), WM_GETICON, which, 0)), &info));
    BITMAP colour = {};
    GetObjectW(info.hbmColor, sizeof colour, &colour);
    EXPECT_EQ(colour.bmWidth, win32::SystemMetric(metric, dpi_)) << "icon " << which;
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
  }
}

// Both layouts: the outer height is the layout's times the scale, and the handlers
// see the layout's own.
TEST_F(AtScreenDpi, BothLayoutsScale) {
  auto outerHeight = [&] {
    RECT outer;
    GetWindowRect(window().Handle(), &outer);
    return outer.bottom - outer.top;
  };
  for (const Layout* layout : {&CollapsedLayout, &ExpandedLayout, &CollapsedLayout}) {
    SCOPED_TRACE(layout->height);
    EXPECT_EQ(outerHeight(), scale_.Length(layout->height));
    EXPECT_EQ(window().Height(), layout->height);
    RECT client;
    GetClientRect(window().Handle(), &client);
    const Rect bmake = PlaceOf(Control::Bmake), list = PlaceOf(Control::DLBLow);
    EXPECT_LE(bmake.top + bmake.height, client.bottom);  // the buttons always show
    EXPECT_EQ(list.top + list.height <= client.bottom, layout == &ExpandedLayout);
    SendMessageW(Item(Control::Bmakehl), BM_CLICK, 0, 0);
  }
}

// Each caption in its control's font fits the room the control gives it.
TEST_F(AtScreenDpi, EveryCaptionFitsItsControl) {
  SendMessageW(Item(Control::Bmakehl), BM_CLICK, 0, 0);  // the panel shown
  for (const ControlDef& def : kControls) {
    SCOPED_TRACE(def.name);
    const Rect place = PlaceOf(def.id);
    int room = place.width;
    switch (def.kind) {
      case ControlKind::Button:  // inside the raised edge and the focus mark
        room -= 2 * (kForm.buttonEdge + 1);
        break;
      case ControlKind::CheckBox:  // the square, 13 pixels at 96 DPI, and half a digit's gap
        room -= scale_.Length(13) + TextSize(def.id, "0").cx / 2;
        break;
      case ControlKind::Edit:
      case ControlKind::Memo: {  // the formatting rectangle, inside the edit's margins
        RECT format;
        SendMessageW(Item(def.id), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
        room = format.right - format.left;
        break;
      }
      default:
        break;
    }
    std::string text = def.text;
    if (def.kind == ControlKind::Button || def.kind == ControlKind::CheckBox) {
      text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    }
    for (size_t at = 0; at < text.size();) {
      const size_t end = std::min(text.find('\n', at), text.size());
      const SIZE size = TextSize(def.id, text.substr(at, end - at));
      EXPECT_LE(size.cx, room) << text.substr(at, end - at);
      EXPECT_LE(size.cy, place.height) << text.substr(at, end - at);
      at = end + 1;
    }
    if (def.kind == ControlKind::Memo) {  // no line wraps
      EXPECT_EQ(SendMessageW(Item(def.id), EM_GETLINECOUNT, 0, 0), 3);
    }
  }
}

// A short session at this DPI: after each step the window equals a full repaint.
TEST_F(AtScreenDpi, SessionRepaintsCleanly) {
  TempFolder temp(true);
  fs::create_directories(temp.path() / "vybrane");
  program_ = std::make_unique<Program>();  // its lists on the temporary folder
  HWND window = this->window().Handle();
  ExpectFullRepaint(window, "start");
  SendMessageW(Item(Control::Bmakehl), BM_CLICK, 0, 0);
  ExpectFullRepaint(window, "expanding");
  HWND high = Item(Control::DLBHigh);
  SendMessageW(high, LB_SETCURSEL, SendMessageW(high, LB_GETCOUNT, 0, 0) - 1, 0);
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(high), LBN_DBLCLK),
               reinterpret_cast<LPARAM>(high));
  EXPECT_EQ(this->window().Directory(Control::DLBHigh), temp.text() + "\\vybrane");
  ExpectFullRepaint(window, "opening a folder");
  SetFocus(Item(Control::Bmake));
  ExpectFullRepaint(window, "focusing Bmake");
  SendMessageW(Item(Control::Bmakehl), BM_CLICK, 0, 0);
  ExpectFullRepaint(window, "collapsing");
  program_.reset();
}

// The window where its screen's DPI would make it larger than its monitor's work area
// (win32_scale.sh runs these at 300 per cent too, on a screen 1200 pixels high).
class FitsScreen : public AtScreenDpi {
 protected:
  RECT Outer() {
    RECT outer;
    GetWindowRect(window().Handle(), &outer);
    return outer;
  }
  static bool Fits(SIZE size, const RECT& area) {
    return size.cx <= area.right - area.left && size.cy <= area.bottom - area.top;
  }
  // The expanded window lies inside `area` and every control inside its client area.
  void ExpectInside(const RECT& area) {
    ASSERT_EQ(window().Height(), ExpandedLayout.height);
    const RECT outer = Outer();
    EXPECT_GE(outer.left, area.left);
    EXPECT_GE(outer.top, area.top);
    EXPECT_LE(outer.right, area.right);
    EXPECT_LE(outer.bottom, area.bottom);
    RECT client;
    GetClientRect(window().Handle(), &client);
    for (const ControlDef& def : kControls) {
      const Rect place = PlaceOf(def.id);
      EXPECT_LE(place.left + place.width, client.right) << def.name;
      EXPECT_LE(place.top + place.height, client.bottom) << def.name;
    }
  }
  // `scale` is the largest, a whole DPI at a time, at which the window fits `area`
  // on a screen of `dpi`, and no larger than the DPI's own.
  static void ExpectLargestThatFits(const Scale& scale, UINT dpi, const RECT& area) {
    const Scale own = win32::ScaleOf(dpi);
    if (Fits(Win32Form::ExpandedSize(own, dpi), area)) {
      EXPECT_EQ(scale, own);
    } else {
      EXPECT_LT(scale.factor(), own.factor());
      EXPECT_FALSE(Fits(Win32Form::ExpandedSize(Scale(scale.factor() + 1 / 96.0), dpi), area));
    }
  }
};

TEST_F(FitsScreen, TheExpandedWindowFitsTheWorkArea) {
  SendMessageW(Item(Control::Bmakehl), BM_CLICK, 0, 0);
  const RECT area = win32::WorkAreaOf(Outer());
  ExpectLargestThatFits(window().scale(), dpi_, area);
  if (dpi_ == 288) {  // 466 x 425 at 300 per cent is higher than the test's screen
    EXPECT_LT(window().scale().factor(), 3);
  }
  ExpectInside(area);
  ExpectFullRepaint(window().Handle(), "expanding, fitted");
}

// Moved to a monitor of 480 DPI (500 per cent) and back: laid out at the largest scale
// that fits there, inside the work area, and at its own scale again after.
TEST_F(FitsScreen, ADpiChangeFitsTheWindowToTheWorkArea) {
  SendMessageW(Item(Control::Bmakehl), BM_CLICK, 0, 0);
  const Scale before = window().scale();
  const RECT start = Outer();
  for (UINT dpi : {480u, dpi_}) {
    SCOPED_TRACE(dpi);
    const Scale linear(dpi / 96.0);  // the rectangle the system suggests, scaled linearly
    RECT suggested = {start.left, start.top, start.left + linear.Length(start.right - start.left),
                      start.top + linear.Length(start.bottom - start.top)};
    SendMessageW(window().Handle(), win32::kDpiChanged, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    const RECT area = win32::WorkAreaOf(suggested);
    ExpectLargestThatFits(window().scale(), dpi, area);
    ExpectInside(area);
  }
  EXPECT_EQ(window().scale(), before);
}

// The work area is the desktop's: the whole screen, or where win32_scale.sh makes it
// smaller (as a task bar or a dock does, through the X desktop's _NET_WORKAREA), the
// rectangle it names in FOTOPLET_TEST_WORK_AREA ("left top width height"), so that
// the tests above ran against that work area.
TEST_F(FitsScreen, TheWorkAreaIsTheDesktops) {
  const RECT area = win32::WorkAreaOf(Outer());
  RECT expected = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const char* named = std::getenv("FOTOPLET_TEST_WORK_AREA");
  if (named != nullptr && *named != '\0') {
    int left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(std::sscanf(named, "%d %d %d %d", &left, &top, &width, &height), 4) << named;
    expected = {left, top, left + width, top + height};
  }
  EXPECT_EQ(std::make_tuple(area.left, area.top, area.right, area.bottom),
            std::make_tuple(expected.left, expected.top, expected.right, expected.bottom));
}

}  // namespace
