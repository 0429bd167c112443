// The platform layer on Windows: the wide ("...W") functions, with every name and
// path converted between the program's UTF-8 and UTF-16 here, so the program
// works alike whatever the system's ANSI code page.
#include <windows.h>

#include <shellapi.h>  // after windows.h, which it needs

#include <new>
#include <string_view>
#include <vector>

#include "os/os.h"
#include "os/text_mode.h"
#include "os/wide.h"
#include "text/utf8.h"

namespace os {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// The names in `folder` of the entries FindFirstFileW/FindNextFileW yield whose
// attributes hold all of `wanted` and none of `unwanted`, in that order.
std::vector<std::string> ListEntries(const std::string& folder, DWORD wanted, DWORD unwanted) {
  std::vector<std::string> names;
  std::wstring pattern = Wide(folder);
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/' &&
      pattern.back() != L':') {
    pattern += L'\\';  // a drive's root keeps its own backslash
  }
  pattern += L'*';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring_view name = found.cFileName;
    if ((found.dwFileAttributes & wanted) == wanted && (found.dwFileAttributes & unwanted) == 0 &&
        name != L"." && name != L"..") {
      names.push_back(Utf8(name));
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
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

}  // namespace

const char kPathSeparator[] = "\\";

// Nothing to set up: no Windows write ends the process with a signal.
void PrepareProcess() {}

// Large pages need a privilege that users do not have: every block from the heap.
void* AllocateLarge(std::size_t bytes) { return ::operator new(bytes); }
void FreeLarge(void* block, std::size_t) { ::operator delete(block); }

// Every plain file, whatever its name: the caller keeps the pictures by the program's
// own rules, so that both platforms pick alike. Read-only and archive count.
void ListPlainFiles(const std::string& folder, NameList& names) {
  const DWORD unwanted = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  names.Clear();
  for (const std::string& name : ListEntries(folder, 0, unwanted)) names.Add(name);
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
  return ListEntries(folder, FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_HIDDEN);
}

PageFile::~PageFile() {
  if (handle_ != -1) CloseHandle(AsHandle(handle_));
}

// Opened without truncating, so that only a file found to be a file on a disk is
// emptied; a device name is refused before anything is opened. A folder is never
// opened: CreateFileW opens one only when asked with FILE_FLAG_BACKUP_SEMANTICS.
bool PageFile::Create(const std::string& path) {
  if (handle_ != -1) Close();
  if (NamesDevice(path)) return false;
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  if (GetFileType(file) != FILE_TYPE_DISK || !SetEndOfFile(file)) {
    CloseHandle(file);
    return false;
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return true;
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

bool PageFile::Close() {
  if (handle_ == -1) return false;
  BOOL closed = CloseHandle(AsHandle(handle_));
  handle_ = -1;
  return closed != 0;
}

std::string StoredName(const std::string& path) {
  if (path.compare(0, 4, R"(\\?\)") == 0) return path;  // taken as it stands
  std::size_t start = path.find_last_of("\\/") + 1;     // 0 when there is no folder part
  if (start == 0 && path.size() >= 2 && path[1] == ':') start = 2;  // "C:name"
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
void OpenWithDefaultProgram(const std::string& path) {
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
  ShellExecuteW(nullptr, L"open", full.data(), nullptr, nullptr, SW_SHOWDEFAULT);
}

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

// The wide command line split as the C run-time splits it; argv, in the ANSI code
// page, would lose every character outside it.
std::vector<std::string> Arguments(int, char**) {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return arguments;
}

}  // namespace os
