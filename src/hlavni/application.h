// Start-up as each back end provides it for its toolkit; src/fotoplet.cpp calls
// these in order. Texts are UTF-8.
#pragma once

#include <string>

namespace application {

// Connects to the display; false, with a one-line reason, when there is none.
bool Initialize(std::string* reason);

// The application's title: it captions the message boxes.
void SetTitle(const std::string& title);

// Creates the main window from the form description (running FormCreate), shows it
// and runs the message loop until the window closes.
void Run();

// Shows an error that escaped start-up or the loop, before the program ends.
void ShowError(const std::string& text);

}  // namespace application
