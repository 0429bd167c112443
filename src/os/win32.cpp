// The platform layer on Windows: the wide ("...W") functions, with every name and
// path converted between the program's UTF-8 and UTF-16 here, so the program
// works alike whatever the system's ANSI code page.
#include <windows.h>

#include <shellapi.h>  // after windows.h, which it needs

#include <string_view>
#include <vector>

#include "os/os.h"
#include "os/text_mode.h"
#include "os/wide.h"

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
  std::string upper(name);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  }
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

// Every plain file, whatever its name: the caller matches names with the program's
// own wildcard rules, so that both platforms match alike. Read-only and archive count.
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
// emptied; a device name is refused before anything is opened.
bool PageFile::Create(const std::string& path) {
  if (handle_ != -1) Close();
  if (NamesDevice(path)) return false;
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 || !SetEndOfFile(file)) {
    CloseHandle(file);
    return false;
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
  return true;
}

// Text mode: each "\n" is written as CR LF.
bool PageFile::Write(const char* data, std::size_t size) {
  if (handle_ == -1) return false;
  const std::string text = WithCrLf(data, size);
  const char* rest = text.data();
  std::size_t left = text.size();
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

void OpenWithDefaultProgram(const std::string& path) {
  ShellExecuteW(nullptr, L"open", Wide(path).c_str(), nullptr, nullptr, SW_SHOWDEFAULT);
}

}  // namespace os
