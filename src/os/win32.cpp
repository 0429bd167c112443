// The platform layer on Windows: the ANSI ("...A") functions, so every name and
// path is in the system's 8-bit code page and passes through unconverted.
#include <windows.h>

#include <shellapi.h>  // after windows.h, which it needs

#include <vector>

#include "os/os.h"
#include "os/text_mode.h"

namespace os {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Converts between two code pages through UTF-16; a character the target code
// page lacks becomes "?" (no best-fit look-alikes).
std::string Convert(const std::string& text, UINT from, UINT to) {
  if (text.empty()) return text;
  int wideLength =
      MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(wideLength), L'\0');
  MultiByteToWideChar(from, 0, text.data(), static_cast<int>(text.size()), wide.data(), wideLength);
  const DWORD flags = to == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  int length =
      WideCharToMultiByte(to, flags, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(to, flags, wide.data(), wideLength, out.data(), length, nullptr, nullptr);
  return out;
}

// The names in `folder` of the entries FindFirstFileA/FindNextFileA yield whose
// attributes hold all of `wanted` and none of `unwanted`, in that order.
std::vector<std::string> ListEntries(const std::string& folder, DWORD wanted, DWORD unwanted) {
  std::vector<std::string> names;
  std::string pattern = folder;
  if (!pattern.empty() && pattern.back() != '\\' && pattern.back() != '/' &&
      pattern.back() != ':') {
    pattern += '\\';  // a drive's root keeps its own backslash
  }
  pattern += '*';
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if ((found.dwFileAttributes & wanted) == wanted && (found.dwFileAttributes & unwanted) == 0 &&
        name != "." && name != "..") {
      names.push_back(name);
    }
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

}  // namespace

const char kPathSeparator[] = "\\";
const bool kNamesMayHoldMarkup = false;

// Every plain file, whatever its name: the caller matches names with the program's
// own wildcard rules, so that both platforms match alike. Read-only and archive count.
std::vector<std::string> ListPlainFiles(const std::string& folder) {
  return ListEntries(folder, 0,
                     FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
  return ListEntries(folder, FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_HIDDEN);
}

PageFile::~PageFile() {
  if (handle_ != -1) CloseHandle(AsHandle(handle_));
}

bool PageFile::Create(const std::string& path) {
  if (handle_ != -1) Close();
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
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

bool CreateFolder(const std::string& path) { return CreateDirectoryA(path.c_str(), nullptr) != 0; }

std::string CurrentDirectory() {
  std::vector<char> buffer(MAX_PATH + 1);
  for (;;) {
    DWORD length = GetCurrentDirectoryA(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length == 0) return std::string();
    if (length < buffer.size()) return std::string(buffer.data(), length);
    buffer.resize(length + 1);  // too small: `length` is the size it needs
  }
}

bool ChangeCurrentDirectory(const std::string& path) {
  return SetCurrentDirectoryA(path.c_str()) != 0;
}

void OpenWithDefaultProgram(const std::string& path) {
  ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWDEFAULT);
}

std::string SystemToUtf8(const std::string& text) { return Convert(text, CP_ACP, CP_UTF8); }
std::string Utf8ToSystem(const std::string& text) { return Convert(text, CP_UTF8, CP_ACP); }

}  // namespace os
