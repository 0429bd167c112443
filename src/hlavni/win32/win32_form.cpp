#include "hlavni/win32/win32_form.h"

#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <optional>
#include <vector>

#include "hlavni/failure.h"
#include "hlavni/hlavni.h"
#include "hlavni/pictures.h"
#include "hlavni/win32/dpi.h"
#include "hlavni/win32/paint.h"
#include "hlavni/win32/text.h"
#include "os/scoped_dc.h"
#include "os/text_mode.h"

namespace win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"TFhlavni";
constexpr int kFirstId = 100;  // control ids, clear of IDOK and IDCANCEL
constexpr int kIconResource = 1;
constexpr UINT kOpenerEndedMessage = WM_APP + 1;  // WatchOpener's, its opener in wParam
// Fixed border, system menu and minimise button.
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

Control ControlOfId(int id) { return static_cast<Control>(id - kFirstId); }

// The height of the window's frame (caption and borders) at `dpi`.
int FrameHeight(UINT dpi) { return win32::OuterSize(0, 0, kWindowStyle, dpi).cy; }

// The dots per inch a scale stands for.
UINT DotsOf(const Scale& scale) { return static_cast<UINT>(std::lround(scale.factor() * 96)); }

// A rectangle's width and height.
Size SizeOf(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }

// The classic look of the form's controls: the window's colours show through.
DWORD StyleOf(const ControlDef& def) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  if (def.tabOrder != kNoTabStop) style |= WS_TABSTOP;
  switch (def.kind) {
    case ControlKind::Label:
      return style | SS_NOPREFIX |
             (def.align == TextAlign::Left ? SS_LEFTNOWORDWRAP : SS_CENTER);  // TopCentre too
    case ControlKind::Edit:
      return style | ES_AUTOHSCROLL | (def.framed ? WS_BORDER : 0);
    case ControlKind::CheckBox:
      return style | BS_AUTOCHECKBOX;
    case ControlKind::Button:
      return style | BS_OWNERDRAW;  // so that its caption can be navy
    case ControlKind::Memo:
      return style | ES_MULTILINE | ES_READONLY | (def.framed ? WS_BORDER : 0) |
             (def.align == TextAlign::Right ? ES_RIGHT : ES_LEFT);
    case ControlKind::Picture:
      return style | SS_BITMAP;
    case ControlKind::Line:
      return style;
    case ControlKind::DirectoryList:
      return style | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY |
             LBS_NOINTEGRALHEIGHT | (def.framed ? WS_BORDER : 0);
  }
  return style;
}

const wchar_t* ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Edit:
    case ControlKind::Memo:
      return L"EDIT";
    case ControlKind::CheckBox:
    case ControlKind::Button:
      return L"BUTTON";
    case ControlKind::DirectoryList:
      return L"LISTBOX";
    default:
      return L"STATIC";
  }
}

}  // namespace

Win32Form::Win32Form() : instance_(GetModuleHandleW(nullptr)) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance_;
  windowClass.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(kIconResource));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kWindowClass;
  RegisterClassExW(&windowClass);  // fails harmlessly when a window made it before

  // Made as designed, then placed and sized at the DPI of the screen it is on: at the
  // table's place, moved in as little as keeps the expanded window inside the work
  // area of the monitor there.
  const SIZE designed = OuterSize(kForm.clientHeight, 96);
  window_ = CreateWindowExW(0, kWindowClass, Wide(kForm.caption).c_str(), kWindowStyle, kForm.left,
                            kForm.top, designed.cx, designed.cy, nullptr, nullptr, instance_, this);
  const UINT dpi = DpiOf(window_);
  const Scale wanted = ScaleOf(dpi);
  const RECT place = {wanted.Length(kForm.left), wanted.Length(kForm.top),
                      wanted.Length(kForm.left) + 1, wanted.Length(kForm.top) + 1};
  const RECT area = WorkAreaOf(place);
  Apply(FitTo(dpi, area));
  SetIcons(dpi);
  const SIZE outer = OuterSize(scale_.Length(kForm.clientHeight), dpi);
  const SIZE expanded = ExpandedSize(scale_, dpi);
  SetWindowPos(window_, nullptr,
               PlaceInside(scale_.Length(kForm.left), expanded.cx, area.left, SizeOf(area).width),
               PlaceInside(scale_.Length(kForm.top), expanded.cy, area.top, SizeOf(area).height),
               outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);  // may move it to another screen
  CreateControls();
  DragAcceptFiles(window_, TRUE);  // a folder dropped from Explorer opens (WM_DROPFILES)
}

// The brushes, fonts, picture and icons (members) go after the window that shows them.
Win32Form::~Win32Form() {
  if (window_ != nullptr) DestroyWindow(window_);
}

// The outer size of the window at `dpi` with a client area as wide as designed at
// the window's scale.
SIZE Win32Form::OuterSize(int clientHeight, UINT dpi) const {
  return win32::OuterSize(scale_.Length(kForm.clientWidth), clientHeight, kWindowStyle, dpi);
}

// A window's outer heights are its layouts' heights scaled (see form.h). Laid out at
// a scale below its screen's DPI, its frame is still as tall as the system draws it
// at that DPI: the difference is added, so that the client area is the one a window
// at the lower scale has, and every control fits inside.
SIZE Win32Form::ExpandedSize(const Scale& scale, UINT dpi) {
  return {win32::OuterSize(scale.Length(kForm.clientWidth), 0, kWindowStyle, dpi).cx,
          scale.Length(ExpandedLayout.height) + FrameHeight(dpi) - FrameHeight(DotsOf(scale))};
}

// The scale of `dpi`, lowered (a whole DPI at a time) until the expanded window fits
// `area`.
Win32Form::Fit Win32Form::FitTo(UINT dpi, const RECT& area) {
  const Scale scale = FitScale(ScaleOf(dpi), SizeOf(area), [dpi](const Scale& at) {
    const SIZE size = ExpandedSize(at, dpi);
    return Size{size.cx, size.cy};
  });
  return {scale, FrameHeight(dpi) - FrameHeight(DotsOf(scale))};
}

void Win32Form::Apply(const Fit& fit) {
  scale_ = fit.scale;
  frameExtra_ = fit.frameExtra;
}

// The caption's and the task bar's icons, drawn at the sizes the system uses at `dpi`.
void Win32Form::SetIcons(UINT dpi) {
  const int sizes[2] = {SystemMetric(SM_CXSMICON, dpi), SystemMetric(SM_CXICON, dpi)};
  for (int which : {ICON_SMALL, ICON_BIG}) {
    os::Icon icon = ToIcon(DrawIcon(sizes[which]));
    if (icon == nullptr) continue;
    SendMessageW(window_, WM_SETICON, which, reinterpret_cast<LPARAM>(icon.get()));
    icons_[which] = std::move(icon);  // the one shown until now destroyed
  }
}

void Win32Form::Show() {
  ShowWindow(window_, SW_SHOWDEFAULT);
  UpdateWindow(window_);
  MoveFocus(true);  // the first control in the tab order, as when a form opens
}

void Win32Form::RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (TranslateKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool Win32Form::TranslateKey(MSG& message) {
  return window_ != nullptr && (TabKey(message) || IsDialogMessageW(window_, &message));
}

// Tab and Shift+Tab follow the table's tab order, which differs from the stacking.
bool Win32Form::TabKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return false;
  if (message.hwnd != window_ && GetParent(message.hwnd) != window_) return false;
  MoveFocus(GetKeyState(VK_SHIFT) >= 0);
  return true;
}

// To the next (or previous) control in the tab order that is shown and enabled.
void Win32Form::MoveFocus(bool forward) {
  const std::vector<Control>& order = TabOrder();
  const int count = static_cast<int>(order.size());
  const auto found = std::find(controls_, controls_ + kControlCount, GetFocus());
  int at = forward ? -1 : 0;
  if (found != controls_ + kControlCount) {
    const Control current = static_cast<Control>(found - controls_);
    at = static_cast<int>(std::find(order.begin(), order.end(), current) - order.begin());
  }
  for (int step = 1; step <= count; ++step) {
    const Control next = order[((at + (forward ? step : -step)) % count + count) % count];
    if (!Visible(next) || !Enabled(next)) continue;
    SetFocus(Item(next));
    if (Describe(next).kind == ControlKind::Edit) SendMessageW(Item(next), EM_SETSEL, 0, -1);
    return;
  }
}

// Made in reverse order, so that a control later in the table lies above an earlier
// one it overlaps (CBrespektovatnazev over the end of Esoubor): a child made later
// lies below those made before it. The label that names an edit or a list is made
// right before it, so that it lies just above it: a screen reader names the control
// by that label. Tab follows the table's tab order (MoveFocus), not this stacking.
void Win32Form::CreateControls() {
  for (int i = kControlCount - 1; i >= 0; --i) {
    const ControlDef& def = kControls[i];
    if (controls_[i] != nullptr) continue;  // a naming label, made with its control
    if (const ControlDef* label = NamingLabel(def.id)) {
      controls_[static_cast<int>(label->id)] = CreateControl(*label);
    }
    controls_[i] = CreateControl(def);
  }
  LayOut();

  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_,
                             nullptr, instance_, nullptr);
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, scale_.Length(400));
  for (const ControlDef& def : kControls) {
    if (def.hint == nullptr) continue;
    hints_[static_cast<int>(def.id)] = Wide(def.hint);
    if (def.showHint) AddTooltip(def.id);
  }

  high_ = std::make_unique<DirectoryListBox>(Item(Control::DLBHigh),
                                             Item(PathLabelOf(Control::DLBHigh)));
  low_ =
      std::make_unique<DirectoryListBox>(Item(Control::DLBLow), Item(PathLabelOf(Control::DLBLow)));
}

// A control with its class, style and text; LayOut gives it its place and font.
HWND Win32Form::CreateControl(const ControlDef& def) {
  // A multi-line edit control's lines end in CR LF.
  const std::wstring text = def.kind == ControlKind::Memo
                                ? Wide(os::WithCrLf(def.text, std::strlen(def.text)))
                                : Wide(def.text);
  HWND control = CreateWindowExW(
      0, ClassOf(def.kind), text.c_str(), StyleOf(def), 0, 0, 0, 0, window_,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstId + static_cast<int>(def.id))), instance_,
      nullptr);
  switch (def.kind) {
    case ControlKind::Edit:
      // 0 is the largest limit an edit has; without it an edit holds 32,767 characters.
      SendMessageW(control, EM_LIMITTEXT, def.maxLength, 0);
      break;
    case ControlKind::CheckBox:
      SendMessageW(control, BM_SETCHECK, def.checked ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    default:
      break;
  }
  return control;
}

void Win32Form::LayOut() {
  for (const ControlDef& def : kControls) {
    HWND control = Item(def.id);
    const FontDef font = scale_.Font(def.font);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(Font(font)), FALSE);
    Rect place = scale_.Place(def.place);
    if (def.kind == ControlKind::Label && def.align == TextAlign::Left && *def.text != '\0') {
      place.width = std::max(place.width, TextWidth(Wide(def.text), font));  // fits its text
    }
    if (def.kind == ControlKind::Picture) {  // drawn at the scaled size; sizes the control
      os::GdiObject<HBITMAP> picture = ToBitmap(DrawImage1(scale_));
      SendMessageW(control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture.get()));
      picture_ = std::move(picture);  // the one shown until now deleted
    }
    if (def.kind == ControlKind::DirectoryList) {
      SendMessageW(control, LB_SETITEMHEIGHT, 0, scale_.Length(kForm.listItemHeight));
    }
    SetWindowPos(control, nullptr, place.left, place.top, place.width, place.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The window moved to a screen of another DPI: the form laid out again at its scale
// (fitted to the work area of the monitor it moves to), at the same layout's height,
// where the system suggests but moved in as little as keeps the expanded window
// inside that work area.
void Win32Form::OnDpiChanged(UINT dpi, const RECT& suggested) {
  const int height = Height();
  const RECT area = WorkAreaOf(suggested);
  Apply(FitTo(dpi, area));
  SetIcons(dpi);
  if (Item(Control::Lnadpis) != nullptr) {  // while the window is being made, it comes later
    LayOut();
    for (DirectoryListBox* list : {high_.get(), low_.get()}) {
      if (list != nullptr) list->ShowPath();
    }
  }
  // As wide as the system suggests at the DPI's own scale; laid out smaller, the
  // suggestion (scaled for the DPI) is too wide.
  const SIZE expanded = ExpandedSize(scale_, dpi);
  const int width = scale_ == ScaleOf(dpi) ? SizeOf(suggested).width : expanded.cx;
  SetWindowPos(window_, nullptr, PlaceInside(suggested.left, width, area.left, SizeOf(area).width),
               PlaceInside(suggested.top, expanded.cy, area.top, SizeOf(area).height), width,
               scale_.Length(height) + frameExtra_, SWP_NOZORDER | SWP_NOACTIVATE);
  RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

int Win32Form::TextWidth(const std::wstring& text, const FontDef& font) {
  const os::ScopedGetDC dc(window_);
  const os::ScopedSelectObject selected(dc, Font(font));
  SIZE size = {0, 0};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return static_cast<int>(size.cx);
}

void Win32Form::AddTooltip(Control id) {
  TOOLINFOW tool = {};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;  // understood by every version of the common controls
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = window_;
  tool.uId = reinterpret_cast<UINT_PTR>(Item(id));
  tool.lpszText = hints_[static_cast<int>(id)].data();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

int Win32Form::Height() const {
  RECT outer;
  GetWindowRect(window_, &outer);
  return scale_.Design(outer.bottom - outer.top - frameExtra_);
}

void Win32Form::SetHeight(int height) {
  RECT outer;
  GetWindowRect(window_, &outer);
  SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left,
               scale_.Length(height) + frameExtra_, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The control's own flag, whether or not the window is shown yet.
bool Win32Form::Visible(Control id) const {
  return (GetWindowLongW(Item(id), GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Form::SetVisible(Control id, bool visible) {
  ShowWindow(Item(id), visible ? SW_SHOWNA : SW_HIDE);
}

bool Win32Form::Enabled(Control id) const { return IsWindowEnabled(Item(id)) != 0; }

// A control repaints its inside when enabled or disabled; its frame and scroll bar
// are painted again too, or their arrows would keep the old state's look.
void Win32Form::SetEnabled(Control id, bool enabled) {
  EnableWindow(Item(id), enabled);
  RedrawWindow(Item(id), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void Win32Form::SetCaption(Control id, const std::string& caption) {
  SetWindowTextW(Item(id), Wide(caption).c_str());
  InvalidateRect(Item(id), nullptr, TRUE);
}

void Win32Form::SetShowHint(Control id, bool show) {
  if (hints_[static_cast<int>(id)].empty()) return;
  if (show) {
    AddTooltip(id);
  } else {
    TOOLINFOW tool = {};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(Item(id));
    SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

std::string Win32Form::Text(Control id) const { return WindowText(Item(id)); }

bool Win32Form::Checked(Control id) const {
  return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string Win32Form::Directory(Control id) const {
  return (id == Control::DLBHigh ? high_ : low_)->Directory();
}

void Win32Form::ShowDirectory(Control id, const std::string& directory) {
  (id == Control::DLBHigh ? high_ : low_)->ShowDirectory(directory);
}

void Win32Form::ShowMessage(const std::string& text) {
  MessageBoxW(window_, Wide(text).c_str(), Wide(kApplicationTitle).c_str(), MB_OK);
}

// With the icon of the box that start-up shows for the same error.
void Win32Form::ShowError(const std::string& text) {
  MessageBoxW(window_, Wide(text).c_str(), Wide(kApplicationTitle).c_str(), MB_OK | MB_ICONERROR);
}

// The shell starts no program that the window could watch: the opener has
// nothing left to watch, and is told ended from the loop.
void Win32Form::WatchOpener(os::Opener opener) {
  PostMessageW(window_, kOpenerEndedMessage, static_cast<WPARAM>(opener), 0);
}

void Win32Form::Close() { DestroyWindow(window_); }

LRESULT CALLBACK Win32Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<Win32Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<Win32Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  LRESULT result = 0;  // no exception may unwind through the system's code that called us
  ShowingFailures([&] { result = form->OnMessage(window, message, wParam, lParam); },
                  [&](const char* text) { form->ShowMessage(text); });
  return result;
}

LRESULT Win32Form::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      if (HBRUSH brush =
              ColourControl(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
        return reinterpret_cast<LRESULT>(brush);
      }
      // Another window: the system's colours for the very message it sent.
      break;
    case WM_ERASEBKGND: {  // the form's colour (the class has no brush: it outlives forms)
      RECT client;
      GetClientRect(window_, &client);
      FillRect(reinterpret_cast<HDC>(wParam), &client, Brush(kForm.background));
      return 1;
    }
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight =
          scale_.Length(kForm.listItemHeight);
      return TRUE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      const ControlDef& def = Describe(ControlOfId(static_cast<int>(item.CtlID)));
      if (DirectoryListBox* list = ListOf(item.hwndItem)) {
        list->Draw(item, ToColorRef(def.textColour), ToColorRef(def.background), scale_);
      } else {
        DrawPushButton(item, ToColorRef(def.textColour), scale_);
      }
      return TRUE;
    }
    case WM_ACTIVATE:  // keep the focused control across a switch to another window
      if (LOWORD(wParam) == WA_INACTIVE) {
        focus_ = GetFocus();
      } else if (focus_ != nullptr && IsWindow(focus_)) {
        SetFocus(focus_);
        return 0;
      }
      break;
    case kGetDpiScaledSize: {  // the size the window takes at the new DPI, exactly
      const UINT dpi = static_cast<UINT>(wParam);
      RECT outer;
      GetWindowRect(window_, &outer);
      const Fit fit = FitTo(dpi, WorkAreaOf(outer));
      *reinterpret_cast<SIZE*>(lParam) = {ExpandedSize(fit.scale, dpi).cx,
                                          fit.scale.Length(Height()) + fit.frameExtra};
      return TRUE;
    }
    case kDpiChanged:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_DROPFILES:
      OnDropFiles(reinterpret_cast<HDROP>(wParam));
      return 0;
    case kOpenerEndedMessage:
      if (form_ != nullptr) form_->OpenerEnded(static_cast<os::Opener>(wParam));
      return 0;
    case WM_DESTROY:
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void Win32Form::OnCommand(int id, int code) {
  if (id == IDOK) {  // Enter, which the dialog manager turns into IDOK
    HWND focus = GetFocus();
    if (DirectoryListBox* list = ListOf(focus)) {
      if (const std::optional<std::string> problem = list->OpenSelected()) ShowError(*problem);
    } else if (focus != nullptr &&
               (GetWindowLongW(focus, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW &&
               GetParent(focus) == window_) {
      SendMessageW(focus, BM_CLICK, 0, 0);  // a focused button takes Enter
    }
    return;
  }
  if (id < kFirstId || id >= kFirstId + kControlCount) return;
  const Control control = ControlOfId(id);
  if (Describe(control).kind == ControlKind::Button && code == BN_CLICKED) {
    if (form_ != nullptr) form_->Click(control);
  } else if (Describe(control).kind == ControlKind::CheckBox && code == BN_CLICKED) {
    // Painted whole again: the focus mark a click draws and the one the new state
    // draws must not cancel out (some systems draw it by inverting pixels).
    InvalidateRect(Item(control), nullptr, TRUE);
  } else if (Describe(control).kind == ControlKind::DirectoryList && code == LBN_DBLCLK) {
    if (const std::optional<std::string> problem = ListOf(Item(control))->OpenSelected()) {
      ShowError(*problem);
    }
  }
}

// The first of the files and folders dropped on the window: the folder it names
// opens. The drop is released before the handler may show a message.
void Win32Form::OnDropFiles(HDROP drop) {
  std::wstring path(DragQueryFileW(drop, 0, nullptr, 0), L'\0');
  const UINT copied = DragQueryFileW(drop, 0, path.data(), static_cast<UINT>(path.size() + 1));
  path.resize(copied);
  DragFinish(drop);
  if (!path.empty() && form_ != nullptr) form_->FolderDropped(Utf8(path));
}

HBRUSH Win32Form::ColourControl(HDC dc, HWND control) {
  const int id = GetDlgCtrlID(control);
  if (id < kFirstId || id >= kFirstId + kControlCount) return nullptr;
  const ControlDef& def = Describe(ControlOfId(id));
  SetTextColor(dc, ToColorRef(def.textColour));
  SetBkColor(dc, ToColorRef(def.background));
  return Brush(def.background);
}

DirectoryListBox* Win32Form::ListOf(HWND control) const {
  if (high_ && control == high_->Handle()) return high_.get();
  if (low_ && control == low_->Handle()) return low_.get();
  return nullptr;
}

HBRUSH Win32Form::Brush(Colour colour) {
  os::GdiObject<HBRUSH>& brush = brushes_[colour];
  if (brush == nullptr) brush.reset(CreateSolidBrush(ToColorRef(colour)));
  return brush.get();
}

// The form's fonts in the Central European character set.
HFONT Win32Form::Font(const FontDef& font) {
  const std::wstring key =
      Wide(font.face) + L"/" + std::to_wstring(font.height) + (font.italic ? L"i" : L"");
  os::GdiObject<HFONT>& handle = fonts_[key];
  if (handle == nullptr) {
    handle.reset(CreateFontW(font.height, 0, 0, 0, FW_NORMAL, font.italic, FALSE, FALSE,
                             EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                             Wide(font.face).c_str()));
  }
  return handle.get();
}

}  // namespace win32
