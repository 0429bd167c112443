// Start-up of the Win32 window.
#include "hlavni/application.h"

#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include "hlavni/form.h"
#include "hlavni/texts.h"
#include "hlavni/win32/text.h"
#include "hlavni/win32/win32_form.h"

namespace application {

// COM on the window's thread, as the shell asks of a program that has it open a
// file (its handlers may be COM objects); the window works without it. Its one
// failure has no Czech text.
bool Initialize(bool, std::string* reason) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};  // the tooltips
  if (!InitCommonControlsEx(&controls)) {
    *reason = kNoCommonControls;
    return false;
  }
  return true;
}

std::unique_ptr<MainWindow> CreateMainWindow() { return std::make_unique<win32::Win32Form>(); }

void ShowError(const std::string& text) {
  // The null owner lets the box appear before any main window exists; text and title are converted
  // from UTF-8 because MessageBoxW takes UTF-16.
  MessageBoxW(nullptr, win32::Wide(text).c_str(), win32::Wide(kApplicationTitle).c_str(),
              MB_OK | MB_ICONERROR);
}

}  // namespace application
