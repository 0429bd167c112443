// Start-up of the FLTK window.
#include "hlavni/application.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include "hlavni/fltk/fltk_form.h"
#include "hlavni/fltk/widgets.h"

namespace application {

bool Initialize(std::string* reason) {
  // FLTK ends the process when it cannot open the display; ask X first.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    const char* name = XDisplayName(nullptr);
    *reason = std::string("cannot open display \"") + (name ? name : "") + "\"";
    return false;
  }
  fl_open_display(display);
  fltk::RegisterFonts();
  return true;
}

std::unique_ptr<MainWindow> CreateMainWindow() { return std::make_unique<fltk::FltkForm>(); }

void ShowError(const std::string& text) { fltk::ShowMessageBox(text, fltk::ScreenScale()); }

}  // namespace application
