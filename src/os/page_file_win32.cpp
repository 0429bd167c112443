// The page file on Windows: the wide ("...W") functions, with every name and path
// converted between the program's UTF-8 and UTF-16 here, so the program works
// alike whatever the system's ANSI code page.
#include <windows.h>

#include <memory>
#include <new>
#include <string_view>

#include "os/page_file.h"
#include "os/text_mode.h"
#include "os/wide.h"
#include "text/utf8.h"

namespace os {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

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

// Opens the page `path` to be written in place, with its bytes read into `bytes`,
// sharing it with whoever holds it open. INVALID_HANDLE_VALUE when it cannot be
// read and written.
HANDLE OpenInPlace(const std::wstring& path, std::string& bytes) {
  HANDLE page = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (page == INVALID_HANDLE_VALUE) return page;
  bool read = true;
  try {
    bytes.clear();
    char block[65536];
    for (;;) {
      DWORD got = 0;
      if (!ReadFile(page, block, sizeof block, &got, nullptr)) {
        read = false;
        break;
      }
      if (got == 0) break;
      bytes.append(block, got);
    }
  } catch (...) {  // no room for the old bytes
    CloseHandle(page);
    throw;
  }
  LARGE_INTEGER start = {};
  if (!read || !SetFilePointerEx(page, start, nullptr, FILE_BEGIN)) {
    CloseHandle(page);
    return INVALID_HANDLE_VALUE;
  }
  return page;
}

// Writes all of `size` bytes at `data` to `file`; false when any could not be.
bool WriteAll(HANDLE file, const char* data, std::size_t size) {
  while (size > 0) {
    const DWORD chunk = size > (1u << 30) ? (1u << 30) : static_cast<DWORD>(size);
    DWORD written = 0;
    if (!WriteFile(file, data, chunk, &written, nullptr) || written == 0) return false;
    data += written;
    size -= written;
  }
  return true;
}

}  // namespace

PageFile::~PageFile() { Discard(); }

// What lies under the page's name is looked at first: a device name is refused
// before anything is opened, a folder is never opened (CreateFileW opens one only
// with FILE_FLAG_BACKUP_SEMANTICS), and an existing page is opened without being
// changed, to see that it is a file on a disk that may be written, whoever else
// holds it. A page that is a symbolic link is written where the link points (a
// link to nothing is refused, as it cannot be opened). The new file lies in the
// folder of the file it replaces, so that ReplaceFileW moves it in place; where
// it could not (other hard links, the page held open without delete sharing, a
// folder that takes no new file, a temporary path too long), the page is written
// in place.
bool PageFile::Create(const std::string& path) {
  Discard();
  if (NamesDevice(path)) return false;
  const std::wstring wide = Wide(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;  // no folder, a bad name
  }
  target_ = path;
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  bool beside = true;
  if (exists) {
    if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return false;
    HANDLE opened = CreateFileW(wide.c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) return false;
    // Closed however this ends: room for the path may run out.
    const std::unique_ptr<void, BOOL(WINAPI*)(HANDLE)> old(opened, CloseHandle);
    if (GetFileType(opened) != FILE_TYPE_DISK) return false;
    const std::wstring final = FinalPath(opened);
    if (!final.empty()) target_ = Utf8(final);
    BY_HANDLE_FILE_INFORMATION information;
    beside = GetFileInformationByHandle(opened, &information) && information.nNumberOfLinks == 1;
    // Whether the page may be moved away: not while another program holds it
    // without sharing its deletion.
    HANDLE removable = CreateFileW(Wide(target_).c_str(), DELETE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (removable == INVALID_HANDLE_VALUE) {
      beside = false;
    } else {
      CloseHandle(removable);
    }
  }
  const std::size_t folderEnd = NameStart(target_);
  static unsigned counter = 0;
  for (int attempt = 0; beside && attempt < 100; ++attempt) {
    const unsigned long mark = GetTickCount() * 7919ul + GetCurrentProcessId() + ++counter;
    temporary_ =
        target_.substr(0, folderEnd) + "~fotoplet-" + std::to_string(mark % 1000000007ul) + ".tmp";
    const std::wstring temporary = Wide(temporary_);
    // A path as long as the page's may fit where the longer temporary one does not.
    if (temporary.size() >= MAX_PATH && temporary.compare(0, 4, LR"(\\?\)") != 0) break;
    // Nothing that may fail comes after the file is made: a discarded page removes it.
    HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
      handle_ = reinterpret_cast<std::intptr_t>(file);
      return true;
    }
    if (GetLastError() != ERROR_FILE_EXISTS && GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  if (!exists) return false;
  HANDLE page = OpenInPlace(Wide(target_), old_);
  if (page == INVALID_HANDLE_VALUE) return false;
  handle_ = reinterpret_cast<std::intptr_t>(page);
  inPlace_ = true;
  return true;
}

// Text mode: each "\n" is written as CR LF.
bool PageFile::Write(const char* data, std::size_t size) {
  if (handle_ == -1) return false;
  WithCrLf(data, size, text_);
  return WriteAll(AsHandle(handle_), text_.data(), text_.size());
}

// On the disk before it is named the page. ReplaceFileW gives the new file the old
// page's ACL, attributes (hidden, archive) and creation time; a new page is moved
// to its name. A page written in place is cut to what was written and put on the
// disk, or gets its old bytes back.
bool PageFile::Commit() {
  if (handle_ == -1) return false;
  if (inPlace_) {
    HANDLE page = AsHandle(handle_);
    if (!SetEndOfFile(page) || !FlushFileBuffers(page)) {
      Restore();
      return false;
    }
    CloseHandle(page);
    handle_ = -1;
    inPlace_ = false;
    old_ = std::string();
    return true;
  }
  const std::wstring temporary = Wide(temporary_), target = Wide(target_);  // may throw
  HANDLE file = AsHandle(handle_);
  handle_ = -1;
  const bool flushed = FlushFileBuffers(file) != 0;
  const bool closed = CloseHandle(file) != 0;
  // Given before as well: not every ReplaceFileW (Wine's) carries them over.
  const DWORD old = GetFileAttributesW(target.c_str());
  const DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                     FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
  if (old != INVALID_FILE_ATTRIBUTES && (old & kept) != 0) {
    SetFileAttributesW(temporary.c_str(), old & kept);
  }
  if (flushed && closed) {
    if (old == INVALID_FILE_ATTRIBUTES) {
      if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    } else if (ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                            REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
      return true;
    } else if (GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES &&
               MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) {
      return true;  // the old page went, the new one could not take its name at once
    }
  }
  DeleteFileW(temporary.c_str());
  return false;
}

bool PageFile::Restore() {
  HANDLE page = AsHandle(handle_);
  LARGE_INTEGER start = {};
  bool restored = SetFilePointerEx(page, start, nullptr, FILE_BEGIN) &&
                  WriteAll(page, old_.data(), old_.size()) && SetEndOfFile(page);
  restored = FlushFileBuffers(page) && restored;
  CloseHandle(page);
  handle_ = -1;
  inPlace_ = false;
  old_ = std::string();
  return restored;
}

// Also while a failed run unwinds, when its other memory has been given back.
void PageFile::Discard() {
  if (handle_ == -1) return;
  if (inPlace_) {
    Restore();
    return;
  }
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

}  // namespace os
