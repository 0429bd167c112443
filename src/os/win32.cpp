// The platform layer on Windows: the wide ("...W") functions, with every name and
// path converted between the program's UTF-8 and UTF-16 here, so the program
// works alike whatever the system's ANSI code page.
#include <windows.h>

#include <shellapi.h>  // after windows.h, which it needs

#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "os/os.h"
#include "os/text_mode.h"
#include "os/wide.h"
#include "text/tab_columns.h"
#include "text/utf8.h"

namespace os {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// The names in `folder` of the entries FindFirstFileW/FindNextFileW yield whose
// attributes hold all of `wanted` and none of `unwanted`, in that order. False
// when the folder is there but cannot be read; no folder lists nothing.
bool ListEntries(const std::string& folder, DWORD wanted, DWORD unwanted,
                 std::vector<std::string>& names) {
  names.clear();
  std::wstring pattern = Wide(folder);
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/' &&
      pattern.back() != L':') {
    pattern += L'\\';  // a drive's root keeps its own backslash
  }
  pattern += L'*';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    switch (GetLastError()) {
      case ERROR_FILE_NOT_FOUND:  // an empty drive's root
      case ERROR_PATH_NOT_FOUND:
      case ERROR_DIRECTORY:  // a file under the folder's name
      case ERROR_INVALID_NAME:
        return true;
      default:
        return false;
    }
  }
  // Closed however the listing ends: room for the names may run out half-way.
  const std::unique_ptr<void, BOOL(WINAPI*)(HANDLE)> closer(search, FindClose);
  do {
    const std::wstring_view name = found.cFileName;
    if ((found.dwFileAttributes & wanted) == wanted && (found.dwFileAttributes & unwanted) == 0 &&
        name != L"." && name != L"..") {
      names.push_back(Utf8(name));
    }
  } while (FindNextFileW(search, &found));
  const bool read = GetLastError() == ERROR_NO_MORE_FILES;
  if (!read) names.clear();
  return read;
}

// Whether `path` names a device rather than a file: a path into the device
// namespace ("\\.\"), or a last component whose part before its first '.' or ':',
// trailing spaces left out, is a reserved name in any letter case ("con",
// "NUL.txt", "Com1 .htm"). Windows opens the device for such a name in every folder.
bool NamesDevice(std::string_view path) {
  const auto separator = [](char c) { return c == '\\' || c == '/'; };
  if (path.size() >= 4 && separator(path[0]) && separator(path[1]) && path[2] == '.' &&
      separator(path[3])) {
    return true;
  }
  const std::size_t slash = path.find_last_of("\\/");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name.size() >= 2 && name[1] == ':') name.remove_prefix(2);  // a drive: "C:nul"
  name = name.substr(0, name.find_first_of(".:"));
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  const std::string upper = text::AsciiUpperCased(name);
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return true;
  if (upper.size() < 4 || (upper.compare(0, 3, "COM") != 0 && upper.compare(0, 3, "LPT") != 0)) {
    return false;
  }
  const std::string_view number = std::string_view(upper).substr(3);
  // A digit 1 to 9, or the superscript digits "¹", "²" and "³".
  return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') || number == "\xC2\xB9" ||
         number == "\xC2\xB2" || number == "\xC2\xB3";
}

// Where the last name of `path` begins: after its last separator, or after the
// drive of a "C:name"; 0 for a name without a folder part.
std::size_t NameStart(const std::string& path) {
  const std::size_t start = path.find_last_of("\\/") + 1;  // npos + 1 is 0
  return start == 0 && path.size() >= 2 && path[1] == ':' ? 2 : start;
}

// The path of the file that `file` (open) is: a symbolic link on the way followed to
// where it points, in the long form ("\\?\C:\..."); "" when it cannot be told.
// GetFinalPathNameByHandleW came with Vista: found at run time, so that the program
// still starts on XP, which has no symbolic links and keeps every path as given.
std::wstring FinalPath(HANDLE file) {
  using Function = DWORD(WINAPI*)(HANDLE, LPWSTR, DWORD, DWORD);
  static const auto finalPath = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "GetFinalPathNameByHandleW")));
  if (finalPath == nullptr) return std::wstring();
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = finalPath(file, path.data(), static_cast<DWORD>(path.size()),
                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0) return std::wstring();
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(length);  // too small: `length` is the size it needs, its NUL included
  }
}

}  // namespace

const char kPathSeparator[] = "\\";

// Nothing to set up: no Windows write ends the process with a signal.
void PrepareProcess() {}

// Every plain file, whatever its name: the caller keeps the pictures by the program's
// own rules, so that both platforms pick alike. Read-only and archive count.
bool ListPlainFiles(const std::string& folder, NameList& names) {
  const DWORD unwanted = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  std::vector<std::string> found;
  const bool read = ListEntries(folder, 0, unwanted, found);
  names.Clear();
  for (const std::string& name : found) names.Add(name);
  return read;
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
  std::vector<std::string> names;
  ListEntries(folder, FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_HIDDEN, names);
  return names;
}

PageFile::~PageFile() { Discard(); }

// What lies under the page's name is looked at first: a device name is refused
// before anything is opened, a folder is never opened (CreateFileW opens one only
// with FILE_FLAG_BACKUP_SEMANTICS), and an existing page is opened without being
// changed, to see that it is a file on a disk that may be written. A page that is a
// symbolic link is written where the link points (a link to nothing is refused, as
// it cannot be opened). The new file lies in the folder of the file it replaces,
// so that moving it in place is a rename.
bool PageFile::Create(const std::string& path) {
  Discard();
  if (NamesDevice(path)) return false;
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;  // no folder, a bad name
  }
  target_ = path;
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
    HANDLE opened = CreateFileW(wide.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return false;
    // Closed however this ends: room for the path may run out.
    const std::unique_ptr<void, BOOL(WINAPI*)(HANDLE)> old(opened, CloseHandle);
    if (GetFileType(opened) != FILE_TYPE_DISK) return false;
    const std::wstring final = FinalPath(opened);
    if (!final.empty()) target_ = Utf8(final);
  }
  const std::size_t folderEnd = NameStart(target_);
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const unsigned long mark = GetTickCount() * 7919ul + GetCurrentProcessId() + ++counter;
    temporary_ =
        target_.substr(0, folderEnd) + "~fotoplet-" + std::to_string(mark % 1000000007ul) + ".tmp";
    // Nothing that may fail comes after the file is made: a discarded page removes it.
    HANDLE file = CreateFileW(Wide(temporary_).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      handle_ = reinterpret_cast<std::intptr_t>(file);
      return true;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  return false;
}

// Text mode: each "\n" is written as CR LF.
bool PageFile::Write(const char* data, std::size_t size) {
  if (handle_ == -1) return false;
  WithCrLf(data, size, text_);
  const char* rest = text_.data();
  std::size_t left = text_.size();
  while (left > 0) {
    const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!WriteFile(AsHandle(handle_), rest, chunk, &written, nullptr) || written == 0) return false;
    rest += written;
    left -= written;
  }
  return true;
}

// On the disk before it is named the page; the page keeps the attributes the old
// one had (hidden, archive).
bool PageFile::Commit() {
  if (handle_ == -1) return false;
  const std::wstring temporary = Wide(temporary_), target = Wide(target_);  // may throw
  HANDLE file = AsHandle(handle_);
  handle_ = -1;
  const bool flushed = FlushFileBuffers(file) != 0;
  const bool closed = CloseHandle(file) != 0;
  const DWORD old = GetFileAttributesW(target.c_str());
  const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                     FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (old != INVALID_FILE_ATTRIBUTES && (old & kept) != 0) {
    SetFileAttributesW(temporary.c_str(), old & kept);
  }
  if (flushed && closed &&
      MoveFileExW(temporary.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return true;
  }
  DeleteFileW(temporary.c_str());
  return false;
}

// Also while a failed run unwinds, when its other memory has been given back.
void PageFile::Discard() {
  if (handle_ == -1) return;
  CloseHandle(AsHandle(handle_));
  handle_ = -1;
  try {
    DeleteFileW(Wide(temporary_).c_str());
  } catch (const std::bad_alloc&) {
  }
}

std::string StoredName(const std::string& path) {
  if (path.compare(0, 4, R"(\\?\)") == 0) return path;  // taken as it stands
  const std::size_t start = NameStart(path);
  std::size_t end = path.size();
  while (end > start && (path[end - 1] == '.' || path[end - 1] == ' ')) --end;
  return end == start ? path : path.substr(0, end);
}

bool CreateFolder(const std::string& path) {
  return CreateDirectoryW(Wide(path).c_str(), nullptr) != 0;
}

std::string CurrentDirectory() {
  std::vector<wchar_t> buffer(MAX_PATH + 1);
  for (;;) {
    DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0) return std::string();
    if (length < buffer.size()) return Utf8(std::wstring_view(buffer.data(), length));
    buffer.resize(length + 1);  // too small: `length` is the size it needs
  }
}

bool ChangeCurrentDirectory(const std::string& path) {
  return SetCurrentDirectoryW(Wide(path).c_str()) != 0;
}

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

PathKind KindOf(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::Missing;
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Folder : PathKind::Other;
}

FolderProblem EnterFolder(const std::string& path) {
  if (SetCurrentDirectoryW(Wide(path).c_str())) return FolderProblem::Entered;
  switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_NOT_READY:
      return FolderProblem::Missing;
    case ERROR_DIRECTORY:
      return FolderProblem::NotAFolder;
    case ERROR_ACCESS_DENIED:
      return FolderProblem::Denied;
    default:
      return FolderProblem::Failed;
  }
}

// `text` with its tab columns aligned in the font of message boxes, whose tab stops
// stand every eight average characters, a character's room at least between them;
// as it is when the font cannot be had.
std::string AlignedForMessageBox(const std::string& text) {
  NONCLIENTMETRICSW metrics = {};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return text;
  HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  HDC dc = GetDC(nullptr);
  if (font == nullptr || dc == nullptr) {
    if (dc != nullptr) ReleaseDC(nullptr, dc);
    if (font != nullptr) DeleteObject(font);
    return text;
  }
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW letters = {};
  GetTextMetricsW(dc, &letters);
  const std::string aligned = text::AlignTabColumns(
      text, 8 * letters.tmAveCharWidth, letters.tmAveCharWidth, [&](const std::string& part) {
        const std::wstring wide = Wide(part);
        SIZE size = {0, 0};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
      });
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return aligned;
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

// The wide command line split as the C run-time splits it; argv, in the ANSI code
// page, would lose every character outside it. A '"' cannot be in a Windows name:
// one that ends an argument is the quote that a backslash before it escaped, as
// in "D:\Fotky 2024\", and stands for that backslash.
std::vector<std::string> SplitCommandLine(const std::wstring& commandLine) {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(commandLine.c_str(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) {
    std::wstring argument = wide[i];
    if (!argument.empty() && argument.back() == L'"') argument.back() = L'\\';
    arguments.push_back(Utf8(argument));
  }
  LocalFree(wide);
  return arguments;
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
