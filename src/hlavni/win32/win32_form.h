// The window TFhlavni as native Win32 controls, built by one loop over kControls.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hlavni/hlavni.h"
#include "hlavni/view.h"
#include "hlavni/win32/directory_list_box.h"

namespace win32 {

class Win32Form : public FormView {
 public:
  // `title` captions the message boxes.
  Win32Form(HINSTANCE instance, std::string title);
  ~Win32Form() override;

  // Creates the window and its controls, runs FormCreate and shows the window.
  void Show(int showCommand);
  HWND Handle() const { return window_; }
  HWND Item(Control id) const { return controls_[static_cast<int>(id)]; }
  // Takes Tab and Shift+Tab for the window: true when `message` was one of them.
  bool PreTranslate(const MSG& message);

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
  void ShowMessage(const std::string& text) override;
  void Close() override;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void CreateControls();
  HWND CreateControl(const ControlDef& def);
  void AddTooltip(Control id);
  void MoveFocus(bool forward);
  void OnCommand(int id, int code);
  LRESULT ColourControl(HDC dc, HWND control);
  void DrawButton(const DRAWITEMSTRUCT& item, const ControlDef& def) const;
  DirectoryListBox* ListOf(HWND control) const;
  HBRUSH Brush(Colour colour);
  HFONT Font(const FontDef& font);
  int TextWidth(const std::wstring& text, const FontDef& font);

  HINSTANCE instance_;
  std::string title_;
  HWND window_ = nullptr;
  HWND tooltip_ = nullptr;
  HWND focus_ = nullptr;  // the focused control while the window is inactive
  HWND controls_[kControlCount] = {};
  std::vector<Control> tabOrder_;  // the controls with a tab stop, in their tab order
  std::wstring hints_[kControlCount];
  std::unique_ptr<DirectoryListBox> high_, low_;
  std::map<Colour, HBRUSH> brushes_;
  std::map<std::wstring, HFONT> fonts_;
  HBITMAP picture_ = nullptr;
  TFhlavni hlavni_;
};

}  // namespace win32
