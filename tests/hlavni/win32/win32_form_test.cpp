// The Win32 window in-process (under Wine and Xvfb): the window's frame, every
// control at its place with its class, text, font and colours, both layouts, the
// tooltips, the Tab order and the directory lists.
#include "hlavni/win32/win32_form.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <shlobj.h>  // DROPFILES

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "hlavni/application.h"
#include "hlavni/hlavni.h"
#include "hlavni/win32/dpi.h"
#include "hlavni/win32/paint.h"
#include "hlavni/win32/text.h"
#include "os/os.h"
#include "os/scoped_dc.h"
#include "test_support.h"
#include "win32_test_support.h"

namespace {

using testing_support::TempFolder;
using win32::Win32Form;
using win32_testing::OnDisplay;
using win32_testing::Program;
namespace fs = std::filesystem;

class Window : public OnDisplay {
 protected:
  void SetUp() override {
    program = std::make_unique<Program>();
    form = &program->window;
  }
  void TearDown() override { program.reset(); }
  HWND Item(Control id) const { return form->Item(id); }
  void Press(Control id) { SendMessageW(Item(id), BM_CLICK, 0, 0); }
  // A control's place in the window's client area.
  RECT PlaceOf(Control id) const {
    RECT box;
    GetWindowRect(Item(id), &box);
    MapWindowPoints(nullptr, form->Handle(), reinterpret_cast<POINT*>(&box), 2);
    return box;
  }
  std::wstring ClassOf(Control id) const {
    wchar_t name[64];
    GetClassNameW(Item(id), name, 64);
    return name;
  }
  int Tooltips() const {
    HWND tooltip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
    while (tooltip != nullptr && GetWindow(tooltip, GW_OWNER) != form->Handle()) {
      tooltip = FindWindowExW(nullptr, tooltip, TOOLTIPS_CLASSW, nullptr);
    }
    return tooltip ? static_cast<int>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0)) : -1;
  }

  std::unique_ptr<Program> program;
  Win32Form* form = nullptr;
};

TEST_F(Window, FrameAndCollapsedSize) {
  HWND window = form->Handle();
  EXPECT_EQ(win32::WindowText(window), "Fotoplet");
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
            WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
  EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
  RECT outer, client;
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  EXPECT_EQ(std::make_pair(outer.left, outer.top), std::make_pair(200L, 108L));
  EXPECT_EQ(client.right, 466);
  EXPECT_EQ(outer.bottom - outer.top, 325);
  EXPECT_EQ(form->Height(), 325);
}

TEST_F(Window, ControlsAsDesigned) {
  for (const ControlDef& def : kControls) {
    SCOPED_TRACE(def.name);
    const RECT place = PlaceOf(def.id);
    EXPECT_EQ(place.left, def.place.left);
    EXPECT_EQ(place.top, def.place.top);
    EXPECT_EQ(place.bottom - place.top, def.place.height);
    if (def.kind == ControlKind::Label && def.align == TextAlign::Left) {
      EXPECT_GE(place.right - place.left, def.place.width);  // grown to its text
    } else {
      EXPECT_EQ(place.right - place.left, def.place.width);
    }

    const std::wstring expectedClass =
        def.kind == ControlKind::Edit || def.kind == ControlKind::Memo         ? L"Edit"
        : def.kind == ControlKind::Button || def.kind == ControlKind::CheckBox ? L"Button"
        : def.kind == ControlKind::DirectoryList                               ? L"ListBox"
                                                                               : L"Static";
    EXPECT_EQ(CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, ClassOf(def.id).c_str(), -1,
                             expectedClass.c_str(), -1),
              CSTR_EQUAL);
    const LONG style = GetWindowLongW(Item(def.id), GWL_STYLE);
    EXPECT_EQ((style & WS_TABSTOP) != 0, def.tabOrder != kNoTabStop);
    if (def.kind == ControlKind::Edit) {
      EXPECT_EQ(style & WS_BORDER, 0);  // silver text straight on the window's blue
      // No limit of its own: the largest an edit takes, not its 32,767 characters.
      EXPECT_EQ(SendMessageW(Item(def.id), EM_GETLIMITTEXT, 0, 0),
                def.maxLength > 0 ? def.maxLength : 0x7FFFFFFE);
    }
    if (def.kind == ControlKind::CheckBox) {
      EXPECT_EQ(SendMessageW(Item(def.id), BM_GETCHECK, 0, 0) == BST_CHECKED, def.checked);
    }
    if (def.kind != ControlKind::Memo && def.kind != ControlKind::DirectoryList &&
        def.id != Control::Label10 && def.id != Control::Label11) {
      EXPECT_EQ(form->Text(def.id), def.text);
    }

    if (def.kind != ControlKind::Picture) {  // a picture has no text
      LOGFONTW font = {};
      GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(def.id), WM_GETFONT, 0, 0)), sizeof font,
                 &font);
      EXPECT_EQ(win32::Utf8(font.lfFaceName), def.font.face);
      EXPECT_EQ(font.lfHeight, def.font.height);
      EXPECT_EQ(font.lfItalic != 0, def.font.italic);
      EXPECT_EQ(font.lfCharSet, EASTEUROPE_CHARSET);
    }
  }
  std::string memo = form->Text(Control::Memo1);  // the edit control's lines end in CR LF
  memo.erase(std::remove(memo.begin(), memo.end(), '\r'), memo.end());
  EXPECT_EQ(memo, Describe(Control::Memo1).text);
}

// What is pasted stays whole in the title and the page name, past an edit's
// default 32,767 characters; a colour edit keeps its first 6.
TEST_F(Window, EditsHoldWhatIsPastedColoursTheirSix) {
  const std::wstring longText(40000, L'x');
  for (const Control id : {Control::Etitle, Control::Esoubor, Control::Ebgcolor, Control::Ealink}) {
    SendMessageW(Item(id), EM_SETSEL, 0, -1);
    SendMessageW(Item(id), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(longText.c_str()));
    EXPECT_EQ(form->Text(id).size(), id == Control::Etitle || id == Control::Esoubor ? 40000u : 6u)
        << static_cast<int>(id);
  }
}

TEST_F(Window, ColoursComeFromTheTable) {
  HDC dc = GetDC(form->Handle());
  for (Control id : {Control::Label1, Control::Esoubor, Control::CBnahled, Control::Shape1}) {
    const ControlDef& def = Describe(id);
    const UINT message = def.kind == ControlKind::Edit ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        form->Handle(), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(Item(id))));
    LOGBRUSH fill = {};
    GetObjectW(brush, sizeof fill, &fill);
    EXPECT_EQ(fill.lbColor, win32::ToColorRef(def.background)) << def.name;
    EXPECT_EQ(GetTextColor(dc), win32::ToColorRef(def.textColour)) << def.name;
  }
  ReleaseDC(form->Handle(), dc);
}

// A window not in the table (here an edit control of another id) gets the system's
// colours for the very message it sent: an edit's differ from a static's.
TEST_F(Window, OtherWindowsGetTheSystemColoursOfTheirMessage) {
  HWND window = form->Handle();
  HWND other =
      CreateWindowExW(0, L"EDIT", L"", WS_CHILD, 0, 0, 10, 10, window,
                      reinterpret_cast<HMENU>(INT_PTR{50}), GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  const os::ScopedGetDC dc(window);
  constexpr COLORREF kUnset = RGB(1, 2, 3);
  std::map<UINT, LRESULT> system;
  for (UINT message : {WM_CTLCOLOREDIT, WM_CTLCOLORSTATIC, WM_CTLCOLORLISTBOX, WM_CTLCOLORBTN}) {
    SCOPED_TRACE(message);
    const auto wParam = reinterpret_cast<WPARAM>(static_cast<HDC>(dc));
    const auto lParam = reinterpret_cast<LPARAM>(other);
    SetBkColor(dc, kUnset);
    system[message] = DefWindowProcW(window, message, wParam, lParam);
    const COLORREF systemBackground = GetBkColor(dc);
    SetBkColor(dc, kUnset);
    EXPECT_EQ(SendMessageW(window, message, wParam, lParam), system[message]);
    EXPECT_EQ(GetBkColor(dc), systemBackground);
  }
  EXPECT_NE(system[WM_CTLCOLOREDIT], system[WM_CTLCOLORSTATIC]);  // so the test can tell
  DestroyWindow(other);
}

// The form's window procedure hands what it does not handle to the system for the
// window it was given, up to the last message: from WM_DESTROY on, the form no
// longer has a window of its own. What the system does with WM_NCDESTROY itself
// shows nowhere a test can look; WM_GETTEXT, sent during it, takes the same path.
struct LastMessages {
  WNDPROC formProcedure = nullptr;
  bool ncDestroy = false;
  std::wstring text;  // the window's text as WM_GETTEXT gave it during WM_NCDESTROY
} lastMessages;

LRESULT CALLBACK WatchLastMessages(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCDESTROY) {
    lastMessages.ncDestroy = true;
    wchar_t text[64] = L"";
    GetWindowTextW(window, text, 64);  // sends WM_GETTEXT through the form's procedure
    lastMessages.text = text;
  }
  return CallWindowProcW(lastMessages.formProcedure, window, message, wParam, lParam);
}

TEST_F(Window, TheSystemHandlesTheWindowUntilItsLastMessage) {
  HWND window = form->Handle();
  lastMessages = {};
  lastMessages.formProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchLastMessages)));
  form->Close();
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(lastMessages.ncDestroy);
  EXPECT_EQ(win32::Utf8(lastMessages.text), "Fotoplet");
}

bool GdiObjectLives(HGDIOBJ object) { return GetObjectType(object) != 0; }

bool IconLives(HICON icon) {
  ICONINFO info = {};
  if (!GetIconInfo(icon, &info)) return false;
  const os::GdiObject<HBITMAP> colour(info.hbmColor), mask(info.hbmMask);  // copies
  return true;
}

// Every font, brush, picture and icon the window made goes: a picture or icon made
// again at another DPI at once, the rest with the window. Each handle is looked at,
// as Wine's GetGuiResources counts no GDI objects (it answers 0).
TEST_F(Window, GdiObjectsAndIconsGoWithTheWindow) {
  HWND window = form->Handle();
  std::set<HGDIOBJ> objects;  // the fonts and brushes
  auto collect = [&] {
    const os::ScopedGetDC dc(window);
    for (const ControlDef& def : kControls) {
      if (def.kind != ControlKind::Picture) {  // a picture has no text
        objects.insert(reinterpret_cast<HGDIOBJ>(SendMessageW(Item(def.id), WM_GETFONT, 0, 0)));
      }
      objects.insert(reinterpret_cast<HGDIOBJ>(
          SendMessageW(window, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(static_cast<HDC>(dc)),
                       reinterpret_cast<LPARAM>(Item(def.id)))));
    }
  };
  auto picture = [&] {
    return reinterpret_cast<HGDIOBJ>(
        SendMessageW(Item(Control::Image1), STM_GETIMAGE, IMAGE_BITMAP, 0));
  };
  auto icons = [&] {
    std::vector<HICON> shown;
    for (WPARAM which : {ICON_SMALL, ICON_BIG}) {
      shown.push_back(reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, which, 0)));
    }
    return shown;
  };
  collect();
  ASSERT_EQ(objects.count(nullptr), 0u);
  ASSERT_GE(objects.size(), 4u);  // fonts of three sizes, and the form's colours
  for (HGDIOBJ object : objects) EXPECT_TRUE(GdiObjectLives(object));
  const HGDIOBJ picture96 = picture();
  const std::vector<HICON> icons96 = icons();
  EXPECT_TRUE(GdiObjectLives(picture96));
  for (HICON icon : icons96) EXPECT_TRUE(IconLives(icon));

  RECT suggested = {100, 100, 800, 600};
  SendMessageW(window, win32::kDpiChanged, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&suggested));
  const HGDIOBJ picture144 = picture();
  const std::vector<HICON> icons144 = icons();
  EXPECT_NE(picture144, picture96);
  EXPECT_FALSE(GdiObjectLives(picture96));
  EXPECT_TRUE(GdiObjectLives(picture144));
  for (std::size_t i = 0; i < icons96.size(); ++i) {
    EXPECT_NE(icons144[i], icons96[i]);
    EXPECT_FALSE(IconLives(icons96[i]));
    EXPECT_TRUE(IconLives(icons144[i]));
  }
  collect();  // the fonts at the new scale too
  objects.insert(picture144);

  program.reset();
  for (HGDIOBJ object : objects) EXPECT_FALSE(GdiObjectLives(object)) << object;
  for (HICON icon : icons144) EXPECT_FALSE(IconLives(icon)) << icon;
}

// Bmakehl switches the layout; twice gives back exactly the collapsed window.
TEST_F(Window, LayoutsAndHints) {
  auto state = [&] {
    return std::make_tuple(form->Height(), form->Visible(Control::Label8),
                           form->Visible(Control::Label9), form->Visible(Control::Shape1),
                           form->Enabled(Control::Bmakehl2), form->Enabled(Control::DLBHigh),
                           form->Enabled(Control::DLBLow), form->Text(Control::Bmakehl),
                           Tooltips());
  };
  const auto collapsed = state();
  EXPECT_EQ(collapsed, std::make_tuple(325, false, false, false, false, false, false,
                                       std::string("Vytvoř galerii (&H->L)"), 3));
  Press(Control::Bmakehl);
  EXPECT_EQ(state(), std::make_tuple(425, true, true, true, true, true, true,
                                     std::string("&Skrýt výběr"), 2));
  Press(Control::Bmakehl);
  EXPECT_EQ(state(), collapsed);
}

// Moved to a screen of another DPI (WM_DPICHANGED), the window lays the form out
// again at the new scale in the rectangle the system suggests, keeping its layout's
// height even when the suggestion is a pixel off; and back at 96 DPI it is exactly
// the table again. After each move the window equals a full repaint.
TEST_F(Window, FollowsTheDpiOfTheScreenItMovesTo) {
  HWND window = form->Handle();
  auto textWidth = [&](Control id) {
    HDC dc = GetDC(Item(id));
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(Item(id), WM_GETFONT, 0, 0)));
    const std::wstring text = win32::Wide(Describe(id).text);
    SIZE size = {0, 0};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    ReleaseDC(Item(id), dc);
    return static_cast<int>(size.cx);
  };
  auto expectLaidOutAt = [&](UINT dpi) {
    const Scale scale = win32::ScaleOf(dpi);
    EXPECT_EQ(form->scale(), scale);
    for (const ControlDef& def : kControls) {
      SCOPED_TRACE(def.name);
      Rect expected = scale.Place(def.place);
      if (def.kind == ControlKind::Label && def.align == TextAlign::Left && *def.text != '\0') {
        expected.width = std::max(expected.width, textWidth(def.id));
      }
      const RECT place = PlaceOf(def.id);
      EXPECT_EQ(std::make_tuple(place.left, place.top, place.right - place.left,
                                place.bottom - place.top),
                std::make_tuple(expected.left, expected.top, expected.width, expected.height));
      if (def.kind == ControlKind::Picture) continue;  // a picture has no text
      LOGFONTW font = {};
      GetObjectW(reinterpret_cast<HFONT>(SendMessageW(Item(def.id), WM_GETFONT, 0, 0)), sizeof font,
                 &font);
      EXPECT_EQ(font.lfHeight, scale.FontHeight(def.font.height));
    }
    EXPECT_EQ(SendMessageW(Item(Control::DLBLow), LB_GETITEMHEIGHT, 0, 0),
              scale.Length(kForm.listItemHeight));
    BITMAP picture = {};
    GetObjectW(reinterpret_cast<HBITMAP>(
                   SendMessageW(Item(Control::Image1), STM_GETIMAGE, IMAGE_BITMAP, 0)),
               sizeof picture, &picture);
    EXPECT_EQ(picture.bmWidth, scale.Place(Describe(Control::Image1).place).width);
  };
  auto move = [&](UINT dpi, RECT suggested) {
    SendMessageW(window, win32::kDpiChanged, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(std::make_pair(outer.left, outer.top), std::make_pair(suggested.left, suggested.top));
    EXPECT_EQ(outer.right - outer.left, suggested.right - suggested.left);
    EXPECT_EQ(form->Height(), CollapsedLayout.height);
    EXPECT_EQ(outer.bottom - outer.top, win32::ScaleOf(dpi).Length(CollapsedLayout.height));
    win32_testing::ExpectFullRepaint(window, "moved to " + std::to_string(dpi) + " DPI");
  };
  RECT before;
  GetWindowRect(window, &before);
  const Scale large = win32::ScaleOf(144);
  const LONG width = large.Length(before.right - before.left);
  // The height a pixel more than the layout's at 1.5: 489 pixels would be 326 as designed.
  move(144, {300, 100, 300 + width, 100 + large.Length(CollapsedLayout.height) + 1});
  expectLaidOutAt(144);
  Press(Control::Bmakehl);
  EXPECT_EQ(form->Height(), ExpandedLayout.height);
  Press(Control::Bmakehl);
  move(96, before);
  expectLaidOutAt(96);
}

// Tab and Shift+Tab follow the table's tab order over the controls that can be reached.
TEST_F(Window, TabOrder) {
  auto names = [&](bool expanded) {
    if (expanded) Press(Control::Bmakehl);
    SetFocus(Item(Control::Bmake));
    std::vector<std::string> order;
    for (int i = 0; i < 20; ++i) {
      const auto found =
          std::find_if(std::begin(kControls), std::end(kControls),
                       [&](const ControlDef& def) { return Item(def.id) == GetFocus(); });
      order.push_back(found == std::end(kControls) ? "?" : found->name);
      MSG tab = {GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
      EXPECT_TRUE(form->TranslateKey(tab));
      if (GetFocus() == Item(Control::Bmake)) break;
    }
    return order;
  };
  const std::vector<std::string> fields = {
      "Esoubor", "CBrespektovatnazev", "Etitle", "Ebgcolor", "Etext", "Elink", "Evlink", "Ealink",
      "CBnahled"};
  std::vector<std::string> collapsed = {"Bmake", "Bmakehl", "Bend"};
  collapsed.insert(collapsed.end(), fields.begin(), fields.end());
  EXPECT_EQ(names(false), collapsed);
  std::vector<std::string> expanded = {"Bmake", "Bmakehl", "Bend", "DLBHigh", "DLBLow", "Bmakehl2"};
  expanded.insert(expanded.end(), fields.begin(), fields.end());
  EXPECT_EQ(names(true), expanded);

  // Tabbing into an edit selects its text, as in a dialog box.
  SetFocus(Item(Control::Bend));
  for (int i = 0; i < 4; ++i) {
    MSG tab = {GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {0, 0}};
    form->TranslateKey(tab);
  }
  EXPECT_EQ(GetFocus(), Item(Control::Esoubor));
  DWORD start = 0, end = 0;
  SendMessageW(Item(Control::Esoubor), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(0UL, 9UL));
}

// A screen reader names an edit or a list box by the static control just above it in
// the z-order: each one's own label. The check box still lies above Esoubor, whose
// end it covers.
TEST_F(Window, EachEditAndListLiesRightBelowItsLabel) {
  const struct {
    Control control;
    Control label;
  } cases[] = {
      {Control::Esoubor, Control::Label1},  {Control::Etitle, Control::Label2},
      {Control::Ebgcolor, Control::Label3}, {Control::Etext, Control::Label4},
      {Control::Elink, Control::Label6},    {Control::Evlink, Control::Label5},
      {Control::Ealink, Control::Label7},   {Control::DLBHigh, Control::Label8},
      {Control::DLBLow, Control::Label9},
  };
  auto name = [&](HWND window) {
    for (const ControlDef& def : kControls) {
      if (Item(def.id) == window) return std::string(def.name);
    }
    return std::string(window == nullptr ? "nothing" : "?");
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.control).name);
    EXPECT_EQ(name(GetWindow(Item(c.control), GW_HWNDPREV)), Describe(c.label).name);
  }
  std::vector<HWND> stacking;  // from the top
  for (HWND child = GetWindow(form->Handle(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    stacking.push_back(child);
  }
  auto depth = [&](Control id) {
    return std::find(stacking.begin(), stacking.end(), Item(id)) - stacking.begin();
  };
  EXPECT_LT(depth(Control::CBrespektovatnazev), depth(Control::Esoubor));
  EXPECT_EQ(std::count_if(std::begin(kControls), std::end(kControls),
                          [&](const ControlDef& def) {
                            return std::count(stacking.begin(), stacking.end(), Item(def.id)) == 1;
                          }),
            kControlCount);
}

// The lists start on the current directory; opening an entry (Enter) changes the
// list, its path label and the process's current directory.
TEST(Win32DirectoryList, OpensWithEnterAndDoubleClick) {
  TempFolder temp(true);
  fs::create_directories(temp.path() / fs::u8path("čtvrtek") / "low");
  std::string reason;
  ASSERT_TRUE(application::Initialize(false, &reason));
  auto program = std::make_unique<Program>();
  Win32Form* form = &program->window;
  const std::string start = os::CurrentDirectory();
  EXPECT_EQ(form->Directory(Control::DLBHigh), start);
  EXPECT_EQ(form->Directory(Control::DLBLow), start);
  EXPECT_EQ(form->Text(Control::Label10), start);

  SendMessageW(form->Item(Control::Bmakehl), BM_CLICK, 0, 0);  // the lists are enabled now
  HWND high = form->Item(Control::DLBHigh);
  const LRESULT current = SendMessageW(high, LB_GETCURSEL, 0, 0);
  ASSERT_EQ(SendMessageW(high, LB_GETCOUNT, 0, 0), current + 2);  // one subfolder
  SendMessageW(high, LB_SETCURSEL, current + 1, 0);
  SetFocus(high);
  SendMessageW(form->Handle(), WM_COMMAND, IDOK, 0);  // Enter, as the dialog manager sends it
  const std::string czech = start + "\\čtvrtek";
  EXPECT_EQ(form->Directory(Control::DLBHigh), czech);
  EXPECT_EQ(os::CurrentDirectory(), czech);
  EXPECT_EQ(form->Text(Control::Label10), czech);
  EXPECT_EQ(form->Directory(Control::DLBLow), start);  // the other list stays

  HWND low = form->Item(Control::DLBLow);
  SendMessageW(low, LB_SETCURSEL, 0, 0);  // the drive's root
  SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(low), LBN_DBLCLK),
               reinterpret_cast<LPARAM>(low));
  EXPECT_EQ(form->Directory(Control::DLBLow), start.substr(0, 3));  // for example "C:\"
  EXPECT_EQ(os::CurrentDirectory(), start.substr(0, 3));
  os::ChangeCurrentDirectory(start);
}

// Folders whose names the ANSI code page lacks show under their own names, and
// each opens itself, even two that differ only outside the Basic Multilingual Plane.
TEST(Win32DirectoryList, FoldersOutsideTheCodePage) {
  TempFolder temp(true);
  const std::vector<std::string> names = {"0ab_😀", "0ab_😁", "Дача"};
  for (const std::string& name : names) fs::create_directories(temp.path() / fs::u8path(name));
  std::string reason;
  ASSERT_TRUE(application::Initialize(false, &reason));
  auto program = std::make_unique<Program>();
  Win32Form* form = &program->window;
  const std::string start = os::CurrentDirectory();
  SendMessageW(form->Item(Control::Bmakehl), BM_CLICK, 0, 0);
  HWND high = form->Item(Control::DLBHigh);
  const LRESULT current = SendMessageW(high, LB_GETCURSEL, 0, 0);
  ASSERT_EQ(SendMessageW(high, LB_GETCOUNT, 0, 0), current + 1 + 3);
  std::vector<std::string> shown;
  for (LRESULT row = current + 1; row < current + 4; ++row) {
    std::wstring text(static_cast<size_t>(SendMessageW(high, LB_GETTEXTLEN, row, 0)), L'\0');
    SendMessageW(high, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text.data()));
    shown.push_back(win32::Utf8(text));
  }
  EXPECT_EQ(shown, names);  // in the file system's order, as NTFS and Wine list them

  SendMessageW(high, LB_SETCURSEL, current + 2, 0);  // "0ab_😁"
  SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(high), LBN_DBLCLK),
               reinterpret_cast<LPARAM>(high));
  EXPECT_EQ(form->Directory(Control::DLBHigh), start + "\\0ab_😁");
  EXPECT_EQ(os::CurrentDirectory(), start + "\\0ab_😁");
  EXPECT_EQ(form->Text(Control::Label10), start + "\\0ab_😁");
  os::ChangeCurrentDirectory(start);
  program.reset();
}

// A path too long for its label is shortened to the label's width.
TEST(Win32DirectoryList, LongPathIsShortened) {
  TempFolder temp(true);
  std::string deep = temp.text();
  for (int i = 0; i < 6; ++i) {
    deep += "\\a rather long folder name " + std::to_string(i);
    ASSERT_TRUE(os::CreateFolder(deep));
  }
  ASSERT_TRUE(os::ChangeCurrentDirectory(deep));
  auto program = std::make_unique<Program>();
  Win32Form* form = &program->window;
  const std::string shown = form->Text(Control::Label11);
  EXPECT_NE(shown, deep);
  EXPECT_EQ(shown.substr(0, 6), deep.substr(0, 3) + "...");
  EXPECT_EQ(shown.substr(shown.size() - 28), "\\a rather long folder name 5");
  HWND label = form->Item(Control::Label11);
  HDC dc = GetDC(label);
  SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  SIZE size;
  const std::wstring wide = win32::Wide(shown);
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
  ReleaseDC(label, dc);
  EXPECT_LE(size.cx, 300);
  os::ChangeCurrentDirectory(temp.text());
}

}  // namespace

namespace {

// What a watcher thread found of a message box captioned "Fotoplet", which it closes.
struct BoxWatch {
  bool found = false;
  bool icon = false;  // an icon shown in the box
  std::wstring text;
};

BOOL CALLBACK LookAtBoxPart(HWND part, LPARAM watchAddress) {
  auto* watch = reinterpret_cast<BoxWatch*>(watchAddress);
  wchar_t name[32] = L"";
  GetClassNameW(part, name, 32);
  if (std::wstring(name) == L"Static") {
    const LONG style = GetWindowLongW(part, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON) {
      watch->icon |= (style & WS_VISIBLE) != 0 && SendMessageW(part, STM_GETICON, 0, 0) != 0;
    } else {
      wchar_t text[512] = L"";
      GetWindowTextW(part, text, 512);
      watch->text += text;
    }
  }
  return TRUE;
}

// Waits up to 20 seconds for the box, looks at it, and presses its OK.
DWORD WINAPI WatchForBox(void* watchAddress) {
  auto* watch = static_cast<BoxWatch*>(watchAddress);
  for (int tries = 0; tries < 200 && !watch->found; ++tries) {
    Sleep(100);
    HWND box = FindWindowW(L"#32770", L"Fotoplet");
    if (box == nullptr || !IsWindowVisible(box)) continue;  // shown once it is set up
    watch->found = true;
    EnumChildWindows(box, LookAtBoxPart, reinterpret_cast<LPARAM>(watch));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  return 0;
}

// A drop of `paths` as Explorer sends it: WM_DROPFILES with a DROPFILES block of
// wide names, each ended by a NUL and the list by another. The window frees it.
void DropFiles(HWND window, const std::vector<std::string>& paths) {
  std::wstring names;
  for (const std::string& path : paths) names += win32::Wide(path) + L'\0';
  names += L'\0';
  HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = {100, 100};
  drop->fWide = TRUE;
  std::copy(names.begin(), names.end(),
            reinterpret_cast<wchar_t*>(reinterpret_cast<char*>(drop) + sizeof(DROPFILES)));
  GlobalUnlock(memory);
  SendMessageW(window, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
}

// A folder dropped from Explorer opens in both lists: the first of the dropped,
// and for a file the folder that holds it, whatever its name's characters.
TEST(Win32DirectoryList, DroppedFolderOpensInBothLists) {
  TempFolder temp(true);
  const std::string trip = "Dovolená 2024 😀";
  fs::create_directories(temp.path() / fs::u8path(trip) / "low");
  fs::create_directories(temp.path() / fs::u8path(trip) / "high");
  testing_support::WriteFile(temp.path() / fs::u8path(trip) / "low", "DSC00001abc.jpg");
  std::string reason;
  ASSERT_TRUE(application::Initialize(false, &reason));
  auto program = std::make_unique<Program>();
  Win32Form* form = &program->window;
  EXPECT_TRUE(GetWindowLongW(form->Handle(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
  const std::string start = os::CurrentDirectory();
  SendMessageW(form->Item(Control::Bmakehl), BM_CLICK, 0, 0);  // the panel shown

  const std::string folder = start + "\\" + trip;
  DropFiles(form->Handle(), {folder, start + "\\" + trip + "\\high"});
  win32_testing::Pump();
  EXPECT_EQ(os::CurrentDirectory(), folder);
  for (Control id : {Control::DLBHigh, Control::DLBLow}) {
    EXPECT_EQ(form->Directory(id), folder);
    EXPECT_EQ(form->Text(PathLabelOf(id)).substr(form->Text(PathLabelOf(id)).size() - trip.size()),
              trip);
    HWND list = form->Item(id);
    const LRESULT current = SendMessageW(list, LB_GETCURSEL, 0, 0);
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), current + 3);  // high and low below it
  }
  win32_testing::ExpectFullRepaint(form->Handle(), "a folder dropped");
  if (const char* dumps = std::getenv("FOTOPLET_SCREEN_DUMPS")) {
    pixels::Save(win32_testing::Capture(form->Handle()), std::string(dumps) + "/dropped-win32.ppm");
  }

  DropFiles(form->Handle(), {folder + "\\low\\DSC00001abc.jpg"});  // a file: its folder
  EXPECT_EQ(os::CurrentDirectory(), folder + "\\low");
  EXPECT_EQ(form->Directory(Control::DLBHigh), folder + "\\low");
  EXPECT_EQ(form->Directory(Control::DLBLow), folder + "\\low");

  // A folder that cannot be opened: its error box has the error icon, as the box
  // that start-up shows for the same error has.
  BoxWatch watch;
  HANDLE watcher = CreateThread(nullptr, 0, WatchForBox, &watch, 0, nullptr);
  ASSERT_NE(watcher, nullptr);
  DropFiles(form->Handle(), {folder + "\\chybi"});
  WaitForSingleObject(watcher, INFINITE);
  CloseHandle(watcher);
  EXPECT_TRUE(watch.found) << "no message box";
  EXPECT_TRUE(watch.icon) << "the box has no icon";
  EXPECT_NE(watch.text.find(L"chybi"), std::wstring::npos);
  EXPECT_EQ(os::CurrentDirectory(), folder + "\\low");
  os::ChangeCurrentDirectory(start);
  program.reset();
}

// A folder gone since the list showed it, opened with Enter or a double-click, is
// named in the same error box; the list stays on its directory and opens the next.
TEST(Win32DirectoryList, FolderThatCannotBeOpenedIsTold) {
  TempFolder temp(true);
  fs::create_directories(temp.path() / "a");
  fs::create_directories(temp.path() / "pryc");
  std::string reason;
  ASSERT_TRUE(application::Initialize(false, &reason));
  auto program = std::make_unique<Program>();
  Win32Form* form = &program->window;
  const std::string start = os::CurrentDirectory();
  SendMessageW(form->Item(Control::Bmakehl), BM_CLICK, 0, 0);
  HWND low = form->Item(Control::DLBLow);
  const LRESULT current = SendMessageW(low, LB_GETCURSEL, 0, 0);
  ASSERT_EQ(SendMessageW(low, LB_GETCOUNT, 0, 0), current + 3);
  fs::remove(temp.path() / "pryc");

  for (const bool enter : {true, false}) {
    SCOPED_TRACE(enter ? "Enter" : "double-click");
    SendMessageW(low, LB_SETCURSEL, current + 2, 0);  // "pryc", still shown
    BoxWatch watch;
    HANDLE watcher = CreateThread(nullptr, 0, WatchForBox, &watch, 0, nullptr);
    ASSERT_NE(watcher, nullptr);
    if (enter) {
      SetFocus(low);
      SendMessageW(form->Handle(), WM_COMMAND, IDOK, 0);
    } else {
      SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(low), LBN_DBLCLK),
                   reinterpret_cast<LPARAM>(low));
    }
    WaitForSingleObject(watcher, INFINITE);
    CloseHandle(watcher);
    EXPECT_TRUE(watch.found) << "no message box";
    EXPECT_TRUE(watch.icon) << "the box has no icon";
    const std::wstring expected =
        win32::Wide("Složku „" + start + "\\pryc“ nelze otevřít: taková složka neexistuje.");
    std::wstring shown = watch.text;
    shown.erase(std::remove(shown.begin(), shown.end(), L'\n'), shown.end());
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(form->Directory(Control::DLBLow), start);
    EXPECT_EQ(os::CurrentDirectory(), start);
    EXPECT_EQ(SendMessageW(low, LB_GETCOUNT, 0, 0), current + 2);  // read anew: "a" alone
    EXPECT_EQ(SendMessageW(low, LB_GETCURSEL, 0, 0), current);
    // Keep the entry that went away listed for the second way of opening it.
    fs::create_directories(temp.path() / "pryc");
    form->ShowDirectory(Control::DLBLow, start);
    fs::remove(temp.path() / "pryc");
  }
  SendMessageW(low, LB_SETCURSEL, current + 1, 0);  // "a"
  SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(low), LBN_DBLCLK),
               reinterpret_cast<LPARAM>(low));
  EXPECT_EQ(form->Directory(Control::DLBLow), start + "\\a");
  os::ChangeCurrentDirectory(start);
  program.reset();
}

}  // namespace
