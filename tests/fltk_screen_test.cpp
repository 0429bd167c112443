// The FLTK window as a user sees it (under Xvfb): after each step of a session the
// pixels equal a full repaint, the check box over Esoubor stays visible, the
// directory lists keep their rows in view and move the selection with the paging
// keys, and an accelerator's button takes the focus.
// GoogleTest before FLTK, whose X headers define "None".
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "fltk_test_support.h"
#include "hlavni/fltk/directory_browser.h"
#include "os/os.h"
#include "test_support.h"

namespace {

using fltk::DirectoryBrowser;
using fltk_testing::Capture;
using fltk_testing::Click;
using fltk_testing::Difference;
using fltk_testing::ExpectFullRepaint;
using fltk_testing::Key;
using fltk_testing::OnDisplay;
using fltk_testing::Program;
using fltk_testing::Type;
using pixels::BoundsWhere;
using pixels::Box;
using pixels::Luma;
using testing_support::TempFolder;
namespace fs = std::filesystem;

class Screen : public OnDisplay {};

constexpr int kRow = 16;  // the lists' item height

// The entry of `list` named `name`; fails the test when there is none.
int EntryNamed(const DirectoryBrowser* list, const std::string& name) {
  const auto& entries = list->list().Entries();
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].name == name) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no entry " << name;
  return 0;
}

// Whether the whole row of entry `index` lies inside the list's visible rows.
bool RowInView(const DirectoryBrowser* list, int index) {
  const int inside = list->h() - Fl::box_dh(list->box());
  const int top = index * kRow - list->position();
  return top >= 0 && top + kRow <= inside;
}

// The long name of a folder that does not fit in a list's width.
const char kLongName[] = "Velmi dlouhy nazev slozky s fotkami z dovolene na Sumave";

// A user's session: open a folder in each list, go back up to a shorter path, type
// into Esoubor with CBrespektovatnazev unchecked and checked, collapse and expand,
// open a long-named folder. After every step the window equals a full repaint.
TEST_F(Screen, EveryStepLeavesWhatAFullRepaintDraws) {
  TempFolder temp;
  for (const char* folder : {"gal/vybrane", "gal/low", "nahledy"}) {
    fs::create_directories(temp.path() / folder);
  }
  fs::create_directories(temp.path() / "gal" / kLongName);
  const fs::path start = fs::current_path();
  fs::current_path(temp.path() / "gal");
  {
    Program program;
    fltk::FltkForm& window = program.window;
    DirectoryBrowser* high = window.browser(Control::DLBHigh);
    DirectoryBrowser* low = window.browser(Control::DLBLow);
    auto open = [&](DirectoryBrowser* list, const std::string& name) {
      list->open(EntryNamed(list, name));
      ExpectFullRepaint(window, (list == high ? "DLBHigh opens " : "DLBLow opens ") + name);
    };
    auto press = [&](Control id, const char* step) {
      window.widget(id)->do_callback();
      ExpectFullRepaint(window, step);
    };
    ExpectFullRepaint(window, "start");
    press(Control::Bmakehl, "expanding");
    open(high, "vybrane");
    open(high, "gal");  // back up: "…/gal/vybrane" becomes "…/gal"
    open(low, "low");
    open(low, temp.path().filename().string());
    open(low, "nahledy");  // "…/gal/low" becomes "…/nahledy"

    auto* check = static_cast<Fl_Check_Button*>(window.widget(Control::CBrespektovatnazev));
    Fl_Widget* esoubor = window.widget(Control::Esoubor);
    for (bool checked : {false, true}) {
      if (check->value() != checked) Click(check, check->y() + 5);
      ASSERT_EQ(check->value() != 0, checked);
      ExpectFullRepaint(window, "clicking CBrespektovatnazev");
      esoubor->take_focus();
      ExpectFullRepaint(window, "focusing Esoubor");
      Type(window, "galerie.htm");
      ExpectFullRepaint(window, checked ? "typing, checked" : "typing, unchecked");
    }
    press(Control::Bmakehl, "collapsing");
    press(Control::Bmakehl, "expanding again");
    open(high, kLongName);
    high->take_focus();
    ExpectFullRepaint(window, "focusing DLBHigh");
    Key(window, FL_Up);
    ExpectFullRepaint(window, "Up in DLBHigh");
  }
  fs::current_path(start);
}

// CBrespektovatnazev lies over the end of Esoubor: typing into the edit must not
// hide its square, so where the two overlap checked and unchecked look different
// while Esoubor has focus.
TEST_F(Screen, CheckBoxSquareShowsWhileEsouborIsTypedInto) {
  Program program;
  fltk::FltkForm& window = program.window;
  auto* check = static_cast<Fl_Check_Button*>(window.widget(Control::CBrespektovatnazev));
  const Rect& place = Describe(Control::CBrespektovatnazev).place;
  const Rect& edit = Describe(Control::Esoubor).place;
  const int overlap = edit.left + edit.width - place.left;
  ASSERT_GT(overlap, 0);
  std::vector<fltk_testing::Pixels> squares;
  for (bool checked : {false, true}) {
    if (check->value() != checked) Click(check, check->y() + 5);
    ASSERT_EQ(check->value() != 0, checked);
    window.widget(Control::Etitle)->take_focus();  // then into Esoubor on its own
    Fl::flush();
    window.widget(Control::Esoubor)->take_focus();
    Fl::flush();
    Type(window, "x");
    ASSERT_EQ(Fl::focus(), window.widget(Control::Esoubor));
    squares.push_back(Capture(window, place.left, place.top, overlap, place.height));
  }
  EXPECT_NE(Difference(squares[0], squares[1]), "");
}

// A folder whose name is wider than the list: no horizontal scroll bar, and the
// current folder stays in view in the second of the list's three rows.
TEST_F(Screen, LongNameKeepsTheCurrentRowInView) {
  TempFolder temp;
  fs::create_directories(temp.path() / kLongName / "uvnitr");
  const fs::path start = fs::current_path();
  fs::current_path(temp.path() / kLongName);
  {
    Program program;
    program.window.widget(Control::Bmakehl)->do_callback();
    Fl::flush();
    for (Control id : {Control::DLBHigh, Control::DLBLow}) {
      DirectoryBrowser* list = program.window.browser(id);
      EXPECT_EQ(list->h() - Fl::box_dh(list->box()), 3 * kRow) << Describe(id).name;
      EXPECT_FALSE(list->hscrollbar.visible()) << Describe(id).name;
      const int current = list->list().CurrentIndex();
      EXPECT_TRUE(RowInView(list, current)) << Describe(id).name;
      EXPECT_TRUE(RowInView(list, current - 1)) << Describe(id).name;
      EXPECT_TRUE(RowInView(list, current + 1)) << Describe(id).name;
    }
  }
  fs::current_path(start);
}

// Home, End, PgUp and PgDn move the selection as a Windows list box does, and keep
// it in view; Enter then opens the selected entry. The same cases as for the Win32 list.
TEST_F(Screen, PagingKeysMoveTheSelection) {
  TempFolder temp;
  for (int i = 0; i < 10; ++i) fs::create_directories(temp.path() / ("a" + std::to_string(i)));
  const fs::path start = fs::current_path();
  fs::current_path(temp.path());
  {
    Program program;
    fltk::FltkForm& window = program.window;
    window.widget(Control::Bmakehl)->do_callback();
    Fl::flush();
    DirectoryBrowser* list = window.browser(Control::DLBLow);
    const int current = list->list().CurrentIndex();
    const int last = static_cast<int>(list->list().Entries().size()) - 1;
    struct Case {
      std::vector<int> keys;
      int selected;
    };
    // The list shows three rows, its directory in the second.
    const Case cases[] = {
        {{FL_End}, last},
        {{FL_Home}, 0},
        {{FL_Page_Down}, current + 2},  // a page on: as many rows as show, less one
        {{FL_Page_Up}, current - 2},
        {{FL_Home, FL_Page_Down}, 2},
        {{FL_Home, FL_Page_Down, FL_Page_Down}, 4},
        {{FL_End, FL_Page_Up}, last - 2},
        {{FL_End, FL_Page_Up, FL_Page_Up}, last - 4},
        {{FL_Down, FL_Down, FL_Down}, current + 3},
    };
    for (const Case& c : cases) {
      list->open(current);  // afresh: its directory selected in the second row
      list->take_focus();
      std::string keys;
      for (int key : c.keys) {
        Key(window, key);
        keys += std::to_string(key) + " ";
      }
      EXPECT_EQ(list->selected(), c.selected) << "keys " << keys;
      EXPECT_TRUE(RowInView(list, list->selected())) << "keys " << keys;
    }
    list->open(current);
    list->take_focus();
    Key(window, FL_End);
    Key(window, FL_Enter);
    EXPECT_EQ(window.Directory(Control::DLBLow), temp.text() + "/a9");
  }
  fs::current_path(start);
}

// A focused button shows a focus mark that surrounds its caption without touching
// it, inside the button's raised edge.
TEST_F(Screen, FocusMarkClearsTheCaption) {
  Program program;
  fltk::FltkForm& window = program.window;
  window.widget(Control::Bmakehl)->do_callback();  // every button shown and enabled
  for (Control id : {Control::Bmake, Control::Bmakehl, Control::Bend, Control::Bmakehl2}) {
    SCOPED_TRACE(Describe(id).name);
    const Rect& place = Describe(id).place;
    window.widget(Control::Etitle)->take_focus();
    const auto plain = Capture(window, place.left, place.top, place.width, place.height);
    window.widget(id)->take_focus();
    const auto focused = Capture(window, place.left, place.top, place.width, place.height);
    const unsigned long face = plain.values[(place.height / 2) * place.width + 3];
    auto at = [&](const fltk_testing::Pixels& p, int x, int y) {
      return p.values[y * p.width + x];
    };
    const Box caption = BoundsWhere(place.width, place.height, [&](int x, int y) {
      return x >= 2 && y >= 2 && x < place.width - 2 && y < place.height - 2 &&
             at(plain, x, y) != face;
    });
    const Box mark = BoundsWhere(place.width, place.height, [&](int x, int y) {
      return at(plain, x, y) != at(focused, x, y);
    });
    ASSERT_LE(caption.left, caption.right) << "no caption";
    ASSERT_LE(mark.left, mark.right) << "no focus mark";
    EXPECT_LT(mark.left, caption.left);
    EXPECT_GT(mark.right, caption.right);
    EXPECT_LT(mark.top, caption.top);
    EXPECT_GT(mark.bottom, caption.bottom);
    EXPECT_GE(mark.left, 2);
    EXPECT_GE(mark.top, 2);
    EXPECT_LT(mark.right, place.width - 2);
    EXPECT_LT(mark.bottom, place.height - 2);
  }
}

// A focused list marks its selected row clearly: along the row, at least one pixel in
// two stands out from what was there before by a third of the brightness scale.
TEST_F(Screen, FocusedListMarksItsRowClearly) {
  Program program;
  fltk::FltkForm& window = program.window;
  window.widget(Control::Bmakehl)->do_callback();
  DirectoryBrowser* list = window.browser(Control::DLBHigh);
  const Rect& place = Describe(Control::DLBHigh).place;
  window.widget(Control::Etitle)->take_focus();
  const auto plain = Capture(window, place.left, place.top, place.width, place.height);
  list->take_focus();
  const auto focused = Capture(window, place.left, place.top, place.width, place.height);
  int standing = 0;
  for (size_t i = 0; i < plain.values.size(); ++i) {
    if (std::abs(Luma(plain.values[i]) - Luma(focused.values[i])) >= 85) ++standing;
  }
  const int row = list->w() - Fl::box_dw(list->box()) - Fl::scrollbar_size();
  EXPECT_GE(standing, row) << "the row is " << row << " wide";
}

// An accelerator presses its button and moves the focus to it, as the dialog
// manager of Windows does: after Alt+S the focus is not left in a list that the
// collapsed layout disables.
TEST_F(Screen, AcceleratorFocusesItsButton) {
  Program program;
  fltk::FltkForm& window = program.window;
  window.widget(Control::Etitle)->take_focus();
  Key(window, 'h', FL_ALT, "h");
  EXPECT_EQ(window.Height(), ExpandedLayout.height);
  EXPECT_EQ(Fl::focus(), window.widget(Control::Bmakehl));
  window.widget(Control::DLBLow)->take_focus();
  ASSERT_EQ(Fl::focus(), window.widget(Control::DLBLow));
  Key(window, 's', FL_ALT, "s");
  EXPECT_EQ(window.Height(), CollapsedLayout.height);
  EXPECT_EQ(Fl::focus(), window.widget(Control::Bmakehl));
  ExpectFullRepaint(window, "Alt+S");
}

// A folder whose name holds line feeds shows on its one row with each line feed as
// the symbol U+240A: the list looks exactly as it does for a folder named with those
// symbols. Its path label holds no line break either, and the folder opens under
// its own name.
TEST_F(Screen, ControlCharactersShowAsSymbols) {
  const std::string withBreaks = "a\n\n\nb\tc", withSymbols = "a\u240A\u240A\u240Ab\u2409c";
  std::vector<fltk_testing::Pixels> lists;
  for (const std::string& name : {withBreaks, withSymbols}) {
    SCOPED_TRACE(name);
    TempFolder temp;
    fs::create_directories(temp.path() / "x" / name);
    fs::create_directories(temp.path() / "x" / "zz");
    const fs::path start = fs::current_path();
    fs::current_path(temp.path() / "x");
    {
      Program program;
      fltk::FltkForm& window = program.window;
      window.widget(Control::Bmakehl)->do_callback();
      DirectoryBrowser* list = window.browser(Control::DLBHigh);
      const int index = EntryNamed(list, name);
      EXPECT_EQ(list->text(index), withSymbols);
      list->take_focus();
      Key(window, FL_Down);
      Key(window, FL_Down);  // the rows "x", the folder, "zz": the same in both
      const Rect& place = Describe(Control::DLBHigh).place;
      lists.push_back(Capture(window, place.left, place.top, place.width, place.height));
      if (const char* folder = std::getenv("FOTOPLET_SCREEN_DUMPS")) {
        pixels::Save(Capture(window),
                     std::string(folder) + "/control-" + std::to_string(lists.size()) + ".ppm");
      }
      list->open(index);
      EXPECT_EQ(window.Directory(Control::DLBHigh), (temp.path() / "x" / name).string());
      const std::string label =
          static_cast<fltk::TextBox*>(window.widget(Control::Label10))->text();
      EXPECT_NE(label.find("/" + withSymbols), std::string::npos) << label;
      EXPECT_EQ(label.find_first_of("\n\t"), std::string::npos) << label;
      ExpectFullRepaint(window, "opening " + withSymbols);
    }
    fs::current_path(start);
  }
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(Difference(lists[0], lists[1]), "");
}

}  // namespace
