// What the handlers of TFhlavni need from a window. A back end builds the window
// from kControls (form.h), implements this interface, and passes every button
// press to TFhlavni::Click.
//
// Texts and directories are UTF-8 (a directory may hold invalid bytes, as its
// name on disk does). Heights are outer heights in the table's pixels at 96 DPI
// (see form.h), whatever the window's scale.
#pragma once

#include <string>

#include "hlavni/form.h"
#include "os/opener.h"

class FormView {
 public:
  virtual ~FormView() = default;

  virtual int Height() const = 0;
  virtual void SetHeight(int height) = 0;

  virtual bool Visible(Control id) const = 0;
  virtual void SetVisible(Control id, bool visible) = 0;
  virtual bool Enabled(Control id) const = 0;
  virtual void SetEnabled(Control id, bool enabled) = 0;

  // A button's caption; "&" marks its accelerator.
  virtual void SetCaption(Control id, const std::string& caption) = 0;
  // Whether the control's hint (from kControls) shows when the pointer rests on it.
  virtual void SetShowHint(Control id, bool show) = 0;

  // The text of an edit box, and whether a check box is checked.
  virtual std::string Text(Control id) const = 0;
  virtual bool Checked(Control id) const = 0;

  // The directory a directory list (DLBHigh, DLBLow) shows.
  virtual std::string Directory(Control id) const = 0;
  // Makes a directory list show `directory` (absolute), as opening it there would.
  virtual void ShowDirectory(Control id, const std::string& directory) = 0;

  // Shows `text` modally (a "\n" breaks the line) with one "OK" button and the
  // application title as caption; returns when the user closes it.
  virtual void ShowMessage(const std::string& text) = 0;
  // The same for an error the window itself reports (a folder that cannot be
  // opened, a drop that names nothing on this computer), with the toolkit's error
  // icon. A run's messages go to ShowMessage, as they always looked.
  virtual void ShowError(const std::string& text) = 0;

  // Calls TFhlavni::OpenerEnded(opener) once, from the window's own event loop, as
  // soon as `opener` has ended (POSIX: its descriptor has become readable); the
  // window goes on meanwhile.
  virtual void WatchOpener(os::Opener opener) = 0;

  // Closes the window, which ends the program.
  virtual void Close() = 0;
};
