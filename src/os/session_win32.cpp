// The session on Windows: the console or a message box, the wide command line,
// the computer's name and the user's interface language.
#include <windows.h>

#include <string_view>

#include "os/scoped_dc.h"
#include "os/session.h"
#include "os/text_mode.h"
#include "os/wide.h"
#include "text/tab_columns.h"

namespace os {

// Nothing to set up: no Windows write ends the process with a signal.
void PrepareProcess() {}

// `text` with its tab columns aligned in the font of message boxes, whose tab stops
// stand every eight average characters, a character's room at least between them;
// as it is when the font cannot be had.
std::string AlignedForMessageBox(const std::string& text) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return text;
  const GdiObject<HFONT> font(CreateFontIndirectW(&metrics.lfMessageFont));
  const ScopedGetDC dc(nullptr);
  if (font == nullptr || dc == nullptr) return text;
  const ScopedSelectObject selected(dc, font.get());
  TEXTMETRICW letters = {};
  GetTextMetricsW(dc, &letters);
  return text::AlignTabColumns(
      text, 8 * letters.tmAveCharWidth, letters.tmAveCharWidth, [&](const std::string& part) {
        const std::wstring wide = Wide(part);
        SIZE size = {0, 0};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
      });
}

// Standard error or output when the program was given one (redirected to a file or
// a pipe, or a console), else the console of the program that started it, else a box.
bool TellUser(Stream stream, const std::string& text, const std::string& caption,
              const std::string& boxText) {
  HANDLE handle = GetStdHandle(stream == Stream::Error ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  bool attached = false;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
      GetFileType(handle) == FILE_TYPE_UNKNOWN) {
    handle = INVALID_HANDLE_VALUE;
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
      attached = true;
      handle = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    }
  }
  if (handle == INVALID_HANDLE_VALUE) {
    if (attached) FreeConsole();
    const UINT icon = stream == Stream::Error ? MB_ICONERROR : MB_ICONINFORMATION;
    const std::string shown = AlignedForMessageBox(boxText.empty() ? text : boxText);
    MessageBoxW(nullptr, Wide(shown).c_str(), Wide(caption).c_str(), MB_OK | icon);
    return true;
  }
  const std::string lines = WithCrLf(text.data(), text.size());
  bool written = true;
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {  // characters, whatever the console's code page
    const std::wstring wide = Wide(lines);
    DWORD done = 0;
    written = WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &done, nullptr) &&
              done == wide.size();
  } else {  // a file or a pipe: UTF-8
    const char* rest = lines.data();
    std::size_t left = lines.size();
    while (written && left > 0) {
      DWORD done = 0;
      written = WriteFile(handle, rest, static_cast<DWORD>(left), &done, nullptr) && done > 0;
      rest += done;
      left -= done;
    }
  }
  if (attached) {
    CloseHandle(handle);
    FreeConsole();
  }
  return written;
}

std::string HostName() {
  wchar_t name[256] = L"";
  DWORD size = 256;
  if (!GetComputerNameExW(ComputerNameDnsHostname, name, &size)) return std::string();
  return Utf8(std::wstring_view(name, size));
}

bool UserLanguageIsCzech() { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CZECH; }

std::vector<std::string> Arguments(int, char**) { return SplitCommandLine(GetCommandLineW()); }

}  // namespace os
