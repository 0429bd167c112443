// Start-up of the Win32 window.
#include "hlavni/application.h"

#include <windows.h>

#include <commctrl.h>

#include "hlavni/form.h"
#include "hlavni/texts.h"
#include "hlavni/win32/text.h"
#include "hlavni/win32/win32_form.h"

namespace application {

bool Initialize(bool, std::string* reason) {  // its one failure has no Czech text
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};  // the tooltips
  if (!InitCommonControlsEx(&controls)) {
    *reason = kNoCommonControls;
    return false;
  }
  return true;
}

std::unique_ptr<MainWindow> CreateMainWindow() { return std::make_unique<win32::Win32Form>(); }

void ShowError(const std::string& text) {
  MessageBoxW(nullptr, win32::Wide(text).c_str(), win32::Wide(kApplicationTitle).c_str(),
              MB_OK | MB_ICONERROR);
}

}  // namespace application
