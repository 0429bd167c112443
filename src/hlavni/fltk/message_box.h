// The program's message box on Linux.
#pragma once

#include <string>

#include "hlavni/form.h"

namespace fltk {

// Shows `text` in a modal box with one "OK" button and the application title as
// caption, at `scale`; returns when it is closed.
void ShowMessageBox(const std::string& text, const Scale& scale);

}  // namespace fltk
