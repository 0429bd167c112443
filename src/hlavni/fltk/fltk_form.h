// TFhlavni's window in FLTK: every control of kControls, built from the table.
#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_RGB_Image.H>

#include <array>
#include <memory>

#include "hlavni/application.h"
#include "hlavni/fltk/screen_scale.h"
#include "hlavni/fltk/widgets.h"
#include "hlavni/form.h"
#include "hlavni/pictures.h"

class TFhlavni;

namespace fltk {

class DirectoryBrowser;

class FltkForm : public Fl_Double_Window, public application::MainWindow {
 public:
  // Builds the window as designed (expanded, every control in place) at `scale`;
  // both directory lists start on the process's current directory.
  explicit FltkForm(const Scale& scale = ScreenScale());
  ~FltkForm() override;

  // application::MainWindow
  void Attach(TFhlavni* form) override { form_ = form; }
  void Show() override { show(); }
  void RunMessageLoop() override;

  // A folder dropped anywhere on the window (text/uri-list) goes to TFhlavni.
  int handle(int event) override;

  Fl_Widget* widget(Control id) const { return widgets_[static_cast<int>(id)]; }
  DirectoryBrowser* browser(Control id) const;
  const Scale& scale() const { return scale_; }

  // FormView: heights as designed; the window's own is scaled.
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
  void Close() override;

 protected:
  void draw() override;

 private:
  Fl_Widget* Create(const ControlDef& def);
  static void Pressed(Fl_Widget* widget, void* id);
  static void Closing(Fl_Widget* window, void*);

  Scale scale_;
  std::array<Fl_Widget*, kControlCount> widgets_{};
  TFhlavni* form_ = nullptr;
  Picture picture_, iconPicture_;
  std::unique_ptr<Fl_RGB_Image> image_, icon_;
};

}  // namespace fltk
