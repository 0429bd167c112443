// Start-up of the Win32 window: the message loop runs the dialog manager, so the
// "&" accelerators and Enter work as in a dialog box; Tab follows the form's tab order.
#include "hlavni/application.h"

#include <windows.h>

#include <commctrl.h>

#include "hlavni/form.h"
#include "hlavni/win32/text.h"
#include "hlavni/win32/win32_form.h"

namespace application {
namespace {

std::string title = kApplicationTitle;

}  // namespace

bool Initialize(std::string* reason) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};  // the tooltips
  if (!InitCommonControlsEx(&controls)) {
    *reason = "cannot initialise the common controls";
    return false;
  }
  return true;
}

void SetTitle(const std::string& text) { title = text; }

void Run() {
  win32::Win32Form form(GetModuleHandleW(nullptr), title);
  form.Show(SW_SHOWDEFAULT);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (form.Handle() != nullptr &&
        (form.PreTranslate(message) || IsDialogMessageW(form.Handle(), &message))) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void ShowError(const std::string& text) {
  MessageBoxW(nullptr, win32::Wide(text).c_str(), win32::Wide(title).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace application
