// The window TFhlavni as native Win32 controls, built by one loop over kControls.
#pragma once

#include <windows.h>

#include <shellapi.h>  // HDROP; after windows.h, which it needs

#include <map>
#include <memory>
#include <string>

#include "hlavni/application.h"
#include "hlavni/win32/directory_list_box.h"
#include "os/scoped_dc.h"

class TFhlavni;

namespace win32 {

class Win32Form : public application::MainWindow {
 public:
  // Builds the window as designed (expanded, every control in place) at the scale
  // of its screen's DPI, not yet shown; both directory lists start on the process's
  // current directory.
  Win32Form();
  ~Win32Form() override;

  HWND Handle() const { return window_; }
  HWND Item(Control id) const { return controls_[static_cast<int>(id)]; }
  // The scale the window is laid out at: its DPI over 96, lowered where the window's
  // expanded layout would not fit the work area of its monitor.
  const Scale& scale() const { return scale_; }
  // The outer size of the window in its expanded layout at `scale` on a screen of
  // `dpi`: the client area as a window at `scale` has it, in the frame of `dpi`.
  static SIZE ExpandedSize(const Scale& scale, UINT dpi);
  // Handles a key message the way the window's keyboard works: Tab and Shift+Tab in
  // the form's tab order, then the dialog manager ("&" accelerators, Enter, arrows).
  // True when `message` was handled and must not be dispatched.
  bool TranslateKey(MSG& message);

  // application::MainWindow
  void Attach(TFhlavni* form) override { form_ = form; }
  void Show() override;
  void RunMessageLoop() override;

  // Heights as designed; the window's own is scaled.
  int Height() const override;
  void SetHeight(int height) override;
  bool Visible(Control id) const override;
  void SetVisible(Control id, bool visible) override;
  bool Enabled(Control id) const override;
  void SetEnabled(Control id, bool enabled) override;
  void SetCaption(Control id, const std::string& caption) override;
  void SetShowHint(Control id, bool show) override;
  std::string Text(Control id) const override;
  bool Checked(Control id) const override;
  std::string Directory(Control id) const override;
  void ShowDirectory(Control id, const std::string& directory) override;
  void ShowMessage(const std::string& text) override;
  void ShowError(const std::string& text) override;
  void WatchOpener(os::Opener opener) override;
  void Close() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  // `window` is the one the procedure was given: window_ is null from WM_DESTROY on.
  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  bool TabKey(const MSG& message);
  void CreateControls();
  HWND CreateControl(const ControlDef& def);
  // Places every control, its font and its pictures at scale_.
  void LayOut();
  void OnDpiChanged(UINT dpi, const RECT& suggested);
  // The scale for a screen of `dpi` whose work area is `area`, and how much taller
  // the frame of `dpi` is than a window at that scale has it.
  struct Fit {
    Scale scale;
    int frameExtra;
  };
  static Fit FitTo(UINT dpi, const RECT& area);
  void Apply(const Fit& fit);
  SIZE OuterSize(int clientHeight, UINT dpi) const;
  void SetIcons(UINT dpi);
  void AddTooltip(Control id);
  void MoveFocus(bool forward);
  void OnCommand(int id, int code);
  void OnDropFiles(HDROP drop);
  // The brush of a control of the table (WM_CTLCOLOR...), its colours set on `dc`;
  // null for another window, which gets the system's colours.
  HBRUSH ColourControl(HDC dc, HWND control);
  DirectoryListBox* ListOf(HWND control) const;
  HBRUSH Brush(Colour colour);
  HFONT Font(const FontDef& font);
  int TextWidth(const std::wstring& text, const FontDef& font);

  HINSTANCE instance_;
  Scale scale_;
  int frameExtra_ = 0;  // added to the scaled outer heights (see FitTo)
  TFhlavni* form_ = nullptr;
  HWND window_ = nullptr;
  HWND tooltip_ = nullptr;
  HWND focus_ = nullptr;  // the focused control while the window is inactive
  HWND controls_[kControlCount] = {};
  std::wstring hints_[kControlCount];
  std::unique_ptr<DirectoryListBox> high_, low_;
  // What the window and its controls show: deleted once the destructor's body has
  // destroyed the window.
  std::map<Colour, os::GdiObject<HBRUSH>> brushes_;
  std::map<std::wstring, os::GdiObject<HFONT>> fonts_;
  os::GdiObject<HBITMAP> picture_;
  os::Icon icons_[2];  // ICON_SMALL, ICON_BIG
};

}  // namespace win32
