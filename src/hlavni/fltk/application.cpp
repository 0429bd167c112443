// Start-up of the FLTK window.
#include "hlavni/application.h"

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/x.H>

#include <cstdlib>
#include <optional>
#include <string>

#include "gallery/texts.h"
#include "hlavni/fltk/fltk_form.h"
#include "hlavni/fltk/fonts.h"
#include "hlavni/fltk/message_box.h"
#include "hlavni/fltk/screen_scale.h"

namespace {

// FLTK reads its options once, from preferences files, the first time one is asked
// for, and writes the user's file back (~/.fltk/fltk.org/fltk.prefs) even when it
// held nothing. The program keeps no settings: the options are read here while
// HOME names no folder, where that file can be neither read nor written, and then
// set to FLTK's defaults, so that the window behaves alike for every user.
void SetOptionsWithoutPreferences() {
  const char* home = std::getenv("HOME");
  const std::optional<std::string> saved = home ? std::optional<std::string>(home) : std::nullopt;
  setenv("HOME", "/dev/null", 1);
  Fl::option(Fl::OPTION_ARROW_FOCUS);  // the first read
  if (saved) {
    setenv("HOME", saved->c_str(), 1);
  } else {
    unsetenv("HOME");
  }
  Fl::option(Fl::OPTION_ARROW_FOCUS, false);
  Fl::option(Fl::OPTION_VISIBLE_FOCUS, true);
  Fl::option(Fl::OPTION_DND_TEXT, true);
  Fl::option(Fl::OPTION_SHOW_TOOLTIPS, true);
}

}  // namespace

namespace application {

bool Initialize(std::string* reason) {
  SetOptionsWithoutPreferences();
  // FLTK ends the process when it cannot open the display; ask X first.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    const char* name = XDisplayName(nullptr);
    *reason = std::string(kNoDisplay) + (name ? name : "") + "\"";
    return false;
  }
  fl_open_display(display);
  fltk::RegisterFonts();
  // The hints in the form's font, at the scale the window opens at.
  Fl_Tooltip::font(fltk::ToFlFont(kDefaultFont));
  Fl_Tooltip::size(fltk::ToFlSize(kDefaultFont, fltk::ScreenScale()));
  return true;
}

std::unique_ptr<MainWindow> CreateMainWindow() { return std::make_unique<fltk::FltkForm>(); }

void ShowError(const std::string& text) { fltk::ShowMessageBox(text, fltk::ScreenScale()); }

}  // namespace application
