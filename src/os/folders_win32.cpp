// Folders on Windows: the wide ("...W") functions, with every name and path
// converted between the program's UTF-8 and UTF-16 here, so the program works
// alike whatever the system's ANSI code page.
#include <windows.h>

#include <memory>
#include <string_view>
#include <vector>

#include "os/folders.h"
#include "os/wide.h"

namespace os {
namespace {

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

}  // namespace

const char kPathSeparator[] = "\\";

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

}  // namespace os
