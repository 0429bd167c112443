// Start-up as each back end provides it for its toolkit. src/fotoplet.cpp wires the
// window the same way on every back end: the window, TFhlavni attached to it,
// FormCreate, show, the message loop. Texts are UTF-8.
#pragma once

#include <memory>
#include <string>

#include "hlavni/view.h"

class TFhlavni;

namespace application {

// The main window as a back end builds it from the form description (expanded,
// every control in place): the view the handlers work on, and what start-up needs.
class MainWindow : public FormView {
 public:
  // Button presses go to `form` from now on.
  virtual void Attach(TFhlavni* form) = 0;
  // Shows the window with the focus on the first control in the tab order.
  virtual void Show() = 0;
  // Runs the message loop until the window closes.
  virtual void RunMessageLoop() = 0;
};

// Connects to the display; false, with a one-line reason (in Czech when `czech`, the
// user's language), when there is none.
bool Initialize(bool czech, std::string* reason);

std::unique_ptr<MainWindow> CreateMainWindow();

// Shows an error that escaped start-up or the loop, before the program ends.
void ShowError(const std::string& text);

}  // namespace application
