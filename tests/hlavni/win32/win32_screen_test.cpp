// The Win32 window as a user sees it (under Wine and Xvfb): after each step of a
// session the pixels equal a full repaint, the check box over Esoubor stays
// visible, the directory lists keep their rows in view and move the selection with
// the paging keys, and an accelerator's button takes the focus.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "os/os.h"
#include "test_support.h"
#include "win32_test_support.h"

namespace {

using pixels::BoundsWhere;
using pixels::Box;
using pixels::Luma;
using testing_support::TempFolder;
using win32::Win32Form;
using win32_testing::Capture;
using win32_testing::Difference;
using win32_testing::ExpectFullRepaint;
using win32_testing::Key;
using win32_testing::OnDisplay;
using win32_testing::Program;
using win32_testing::Type;

constexpr int kRow = 16;  // the lists' item height

class Screen : public OnDisplay {};

// The entry of a list that shows `name`; fails the test when there is none.
int EntryNamed(HWND list, const std::string& name) {
  const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    std::wstring text(static_cast<size_t>(SendMessageW(list, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
    text.resize(static_cast<size_t>(
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text.data()))));
    if (win32::Utf8(text) == name) return i;
  }
  ADD_FAILURE() << "no entry " << name;
  return 0;
}

int Selected(HWND list) { return static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0)); }

// Whether the whole row of entry `index` lies inside the list's visible rows.
bool RowInView(HWND list, int index) {
  RECT client;
  GetClientRect(list, &client);
  const int top = (index - static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0))) * kRow;
  return top >= 0 && top + kRow <= client.bottom;
}

// Opens entry `index` of a list as a double-click does.
void Open(Win32Form& window, HWND list, int index) {
  SendMessageW(list, LB_SETCURSEL, index, 0);
  SendMessageW(window.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_DBLCLK),
               reinterpret_cast<LPARAM>(list));
}

void Press(Win32Form& window, Control id) { SendMessageW(window.Item(id), BM_CLICK, 0, 0); }

// The long name of a folder that does not fit in a list's width.
const char kLongName[] = "Velmi dlouhy nazev slozky s fotkami z dovolene na Sumave";

// A user's session: open a folder in each list, go back up to a shorter path, type
// into Esoubor with CBrespektovatnazev unchecked and checked, collapse and expand,
// open a long-named folder. After every step the window equals a full repaint.
TEST_F(Screen, EveryStepLeavesWhatAFullRepaintDraws) {
  TempFolder temp;
  const std::string root = temp.text();
  for (const std::string& folder : {root + "\\gal", root + "\\gal\\vybrane", root + "\\gal\\low",
                                    root + "\\nahledy", root + "\\gal\\" + kLongName}) {
    ASSERT_TRUE(os::CreateFolder(folder)) << folder;
  }
  const std::string start = os::CurrentDirectory();
  ASSERT_TRUE(os::ChangeCurrentDirectory(root + "\\gal"));
  {
    Program program;
    Win32Form& window = program.window;
    HWND high = window.Item(Control::DLBHigh), low = window.Item(Control::DLBLow);
    auto open = [&](HWND list, const std::string& name) {
      Open(window, list, EntryNamed(list, name));
      ExpectFullRepaint(window.Handle(),
                        (list == high ? "DLBHigh opens " : "DLBLow opens ") + name);
    };
    auto press = [&](Control id, const char* step) {
      Press(window, id);
      ExpectFullRepaint(window.Handle(), step);
    };
    ExpectFullRepaint(window.Handle(), "start");
    press(Control::Bmakehl, "expanding");
    open(high, "vybrane");
    open(high, "gal");  // back up: "…\gal\vybrane" becomes "…\gal"
    open(low, "low");
    open(low, temp.path().filename().string());
    open(low, "nahledy");  // "…\gal\low" becomes "…\nahledy"

    HWND check = window.Item(Control::CBrespektovatnazev);
    for (bool checked : {false, true}) {
      if ((SendMessageW(check, BM_GETCHECK, 0, 0) == BST_CHECKED) != checked) {
        Press(window, Control::CBrespektovatnazev);
      }
      ExpectFullRepaint(window.Handle(), "clicking CBrespektovatnazev");
      SetFocus(window.Item(Control::Esoubor));
      ExpectFullRepaint(window.Handle(), "focusing Esoubor");
      Type(window, "galerie.htm");
      ExpectFullRepaint(window.Handle(), checked ? "typing, checked" : "typing, unchecked");
    }
    press(Control::Bmakehl, "collapsing");
    press(Control::Bmakehl, "expanding again");
    open(high, kLongName);
    SetFocus(high);
    ExpectFullRepaint(window.Handle(), "focusing DLBHigh");
    Key(window, high, WM_KEYDOWN, VK_UP);
    ExpectFullRepaint(window.Handle(), "Up in DLBHigh");
  }
  os::ChangeCurrentDirectory(start);
}

// CBrespektovatnazev lies over the end of Esoubor: typing into the edit must not
// hide its square, so where the two overlap checked and unchecked look different
// while Esoubor has focus.
TEST_F(Screen, CheckBoxSquareShowsWhileEsouborIsTypedInto) {
  Program program;
  Win32Form& window = program.window;
  HWND check = window.Item(Control::CBrespektovatnazev);
  const Rect& place = Describe(Control::CBrespektovatnazev).place;
  const Rect& edit = Describe(Control::Esoubor).place;
  const int overlap = edit.left + edit.width - place.left;
  ASSERT_GT(overlap, 0);
  std::vector<win32_testing::Pixels> squares;
  for (bool checked : {false, true}) {
    if ((SendMessageW(check, BM_GETCHECK, 0, 0) == BST_CHECKED) != checked) {
      Press(window, Control::CBrespektovatnazev);
    }
    SetFocus(window.Item(Control::Etitle));  // then into Esoubor on its own
    win32_testing::Pump();
    SetFocus(window.Item(Control::Esoubor));
    Type(window, "x");
    ASSERT_EQ(GetFocus(), window.Item(Control::Esoubor));
    HideCaret(nullptr);
    squares.push_back(Capture(window.Handle(), place.left, place.top, overlap, place.height));
    ShowCaret(nullptr);
  }
  EXPECT_NE(Difference(squares[0], squares[1]), "");
}

// A folder whose name is wider than the list: no horizontal scroll bar, and the
// current folder stays in view in the second of the list's three rows.
TEST_F(Screen, LongNameKeepsTheCurrentRowInView) {
  TempFolder temp;
  const std::string folder = temp.text() + "\\" + kLongName;
  ASSERT_TRUE(os::CreateFolder(folder));
  ASSERT_TRUE(os::CreateFolder(folder + "\\uvnitr"));
  const std::string start = os::CurrentDirectory();
  ASSERT_TRUE(os::ChangeCurrentDirectory(folder));
  {
    Program program;
    Press(program.window, Control::Bmakehl);
    for (Control id : {Control::DLBHigh, Control::DLBLow}) {
      HWND list = program.window.Item(id);
      RECT client;
      GetClientRect(list, &client);
      EXPECT_EQ(client.bottom, 3 * kRow) << Describe(id).name;
      EXPECT_EQ(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL, 0) << Describe(id).name;
      const int current = Selected(list);
      EXPECT_EQ(EntryNamed(list, kLongName), current);
      for (int row : {current - 1, current, current + 1}) {
        EXPECT_TRUE(RowInView(list, row)) << Describe(id).name << " row " << row;
      }
    }
  }
  os::ChangeCurrentDirectory(start);
}

// Home, End, PgUp and PgDn move the selection and keep it in view; Enter then opens
// the selected entry. The same cases as for the Linux list.
TEST_F(Screen, PagingKeysMoveTheSelection) {
  TempFolder temp;
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(os::CreateFolder(temp.text() + "\\a" + std::to_string(i)));
  }
  const std::string start = os::CurrentDirectory();
  ASSERT_TRUE(os::ChangeCurrentDirectory(temp.text()));
  {
    Program program;
    Win32Form& window = program.window;
    Press(window, Control::Bmakehl);
    HWND list = window.Item(Control::DLBLow);
    const int current = Selected(list);
    const int last = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0)) - 1;
    struct Case {
      std::vector<WPARAM> keys;
      int selected;
    };
    // The list shows three rows, its directory in the second.
    const Case cases[] = {
        {{VK_END}, last},
        {{VK_HOME}, 0},
        {{VK_NEXT}, current + 2},  // a page on: as many rows as show, less one
        {{VK_PRIOR}, current - 2},
        {{VK_HOME, VK_NEXT}, 2},
        {{VK_HOME, VK_NEXT, VK_NEXT}, 4},
        {{VK_END, VK_PRIOR}, last - 2},
        {{VK_END, VK_PRIOR, VK_PRIOR}, last - 4},
        {{VK_DOWN, VK_DOWN, VK_DOWN}, current + 3},
    };
    for (const Case& c : cases) {
      Open(window, list, current);  // afresh: its directory selected in the second row
      SetFocus(list);
      std::string keys;
      for (WPARAM key : c.keys) {
        Key(window, list, WM_KEYDOWN, key);
        keys += std::to_string(key) + " ";
      }
      EXPECT_EQ(Selected(list), c.selected) << "keys " << keys;
      EXPECT_TRUE(RowInView(list, Selected(list))) << "keys " << keys;
    }
    Open(window, list, current);
    SetFocus(list);
    Key(window, list, WM_KEYDOWN, VK_END);
    Key(window, list, WM_KEYDOWN, VK_RETURN);
    EXPECT_EQ(window.Directory(Control::DLBLow), temp.text() + "\\a9");
  }
  os::ChangeCurrentDirectory(start);
}

// A focused button shows a focus mark that surrounds its caption without touching
// it, inside the button's raised edge.
TEST_F(Screen, FocusMarkClearsTheCaption) {
  Program program;
  Win32Form& window = program.window;
  Press(window, Control::Bmakehl);  // every button shown and enabled
  for (Control id : {Control::Bmake, Control::Bmakehl, Control::Bend, Control::Bmakehl2}) {
    SCOPED_TRACE(Describe(id).name);
    const Rect& place = Describe(id).place;
    SetFocus(window.Item(Control::Etitle));
    const auto plain = Capture(window.Handle(), place.left, place.top, place.width, place.height);
    SetFocus(window.Item(id));
    const auto focused = Capture(window.Handle(), place.left, place.top, place.width, place.height);
    const std::uint32_t face = plain.values[(place.height / 2) * place.width + 3];
    auto at = [&](const win32_testing::Pixels& p, LONG x, LONG y) {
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
  Win32Form& window = program.window;
  Press(window, Control::Bmakehl);
  HWND list = window.Item(Control::DLBHigh);
  const Rect& place = Describe(Control::DLBHigh).place;
  SetFocus(window.Item(Control::Etitle));
  const auto plain = Capture(window.Handle(), place.left, place.top, place.width, place.height);
  SetFocus(list);
  const auto focused = Capture(window.Handle(), place.left, place.top, place.width, place.height);
  int standing = 0;
  for (size_t i = 0; i < plain.values.size(); ++i) {
    if (std::abs(Luma(plain.values[i]) - Luma(focused.values[i])) >= 85) ++standing;
  }
  RECT row;
  SendMessageW(list, LB_GETITEMRECT, Selected(list), reinterpret_cast<LPARAM>(&row));
  EXPECT_GE(standing, row.right - row.left) << "the row is " << row.right - row.left << " wide";
}

// An accelerator presses its button and moves the focus to it: after Alt+S the
// focus is not left in a list that the collapsed layout disables.
TEST_F(Screen, AcceleratorFocusesItsButton) {
  Program program;
  Win32Form& window = program.window;
  const LPARAM alt = 1 << 29;  // the context code: Alt is down
  SetFocus(window.Item(Control::Etitle));
  Key(window, GetFocus(), WM_SYSCHAR, 'h', alt);
  EXPECT_EQ(window.Height(), ExpandedLayout.height);
  EXPECT_EQ(GetFocus(), window.Item(Control::Bmakehl));
  SetFocus(window.Item(Control::DLBLow));
  ASSERT_EQ(GetFocus(), window.Item(Control::DLBLow));
  Key(window, GetFocus(), WM_SYSCHAR, 's', alt);
  EXPECT_EQ(window.Height(), CollapsedLayout.height);
  EXPECT_EQ(GetFocus(), window.Item(Control::Bmakehl));
  ExpectFullRepaint(window.Handle(), "Alt+S");
}

}  // namespace
