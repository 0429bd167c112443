// TFhlavni's window in Qt Widgets: every control of kControls, built from the table
// at the table's places and sizes; Qt scales the whole window to the screen.
#pragma once

#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "hlavni/application.h"
#include "hlavni/form.h"

class TFhlavni;

namespace qt {

class DirectoryView;

class QtForm : public QWidget, public application::MainWindow {
 public:
  // Builds the window as designed (expanded, every control in place); both directory
  // lists start on the process's current directory.
  QtForm();
  ~QtForm() override;

  // application::MainWindow
  void Attach(TFhlavni* form) override { form_ = form; }
  void Show() override;
  void RunMessageLoop() override;

  QWidget* widget(Control id) const { return widgets_[static_cast<int>(id)]; }
  DirectoryView* list(Control id) const;

  // FormView: heights are outer heights as designed.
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

 protected:
  // The window takes every drop itself, wherever it lands.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QWidget* Create(const ControlDef& def);
  // What a drop on the window named, once the drop itself has ended: a local folder
  // or file to open, or nothing local.
  void Dropped(const std::optional<std::string>& path);

  std::array<QWidget*, kControlCount> widgets_{};
  TFhlavni* form_ = nullptr;
};

}  // namespace qt
