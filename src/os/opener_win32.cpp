// Opening a document on Windows: the shell opens it.
#include <windows.h>

#include <shellapi.h>  // after windows.h, which it needs

#include <vector>

#include "os/opener.h"
#include "os/wide.h"

namespace os {

// The full path: the shell reads a relative name its own way (letters and a colon
// as an address, a bare name looked for along its search path); a full path it
// takes for the file it names.
std::optional<Opener> OpenWithDefaultProgram(const std::string& path) {
  const std::wstring wide = Wide(path);
  std::vector<wchar_t> full(MAX_PATH + 1);
  for (;;) {
    const DWORD length =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) {
      full.assign(wide.begin(), wide.end());  // no full path to be had: the path as given
      full.push_back(L'\0');
      break;
    }
    if (length < full.size()) break;
    full.resize(length + 1);  // too small: `length` is the size it needs
  }
  // Above 32 when the shell took the file; it then opens it on its own.
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(nullptr, L"open", full.data(), nullptr, nullptr, SW_SHOWDEFAULT));
  if (result <= 32) return std::nullopt;
  return kNoOpener;
}

OpenerState CheckOpener(Opener) { return OpenerState::Succeeded; }

}  // namespace os
