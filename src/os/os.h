// The platform services the gallery and the window use. Every text crossing this
// interface is in the system 8-bit code page: the ANSI code page on Windows,
// Windows-1250 elsewhere (names on disk are UTF-8 there and are converted here).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace os {

// Joins a folder and a name in a path.
extern const char kPathSeparator[];

// Whether file names may hold '"', '<' and '>' (Windows forbids them).
extern const bool kNamesMayHoldMarkup;

// Names of the plain files in `folder`, in the order the platform lists them;
// folders, hidden and system files are left out. Empty when the folder cannot be read.
std::vector<std::string> ListPlainFiles(const std::string& folder);

// Names of the folders in `folder` (a symbolic link to one counts), in the same order;
// hidden folders are left out. Empty when the folder cannot be read.
std::vector<std::string> ListSubfolders(const std::string& folder);

// A file written in text mode: each "\n" reaches the disk as CR LF.
class PageFile {
 public:
  PageFile() = default;
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;
  ~PageFile();

  // Creates `path`, or truncates it when it exists.
  bool Create(const std::string& path);
  // Writes all of `data`; false when any of it could not be written.
  bool Write(const char* data, std::size_t size);
  // False when the file was not open or closing it failed.
  bool Close();

 private:
  std::intptr_t handle_ = -1;
};

bool CreateFolder(const std::string& path);
std::string CurrentDirectory();
bool ChangeCurrentDirectory(const std::string& path);

// Hands `path` to the user's default program for it; does not wait, failure is silent.
void OpenWithDefaultProgram(const std::string& path);

// Conversions between the system 8-bit code page and UTF-8, for the window's toolkit.
// A character the code page lacks becomes "?".
std::string SystemToUtf8(const std::string& text);
std::string Utf8ToSystem(const std::string& text);

}  // namespace os
