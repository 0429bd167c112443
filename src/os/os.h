// The platform services the gallery and the window use. Every text crossing this
// interface is UTF-8. On POSIX systems a name is the bytes on disk, kept as they
// are even when they are not valid UTF-8, so that every file can still be opened;
// on Windows names are converted from and to UTF-16 here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "os/name_list.h"

namespace os {

// Joins a folder and a name in a path.
extern const char kPathSeparator[];

// Sets up what the whole process needs once, at start-up: a write that fails
// (a file-size limit, a reader gone away) is reported to its caller, never a signal.
void PrepareProcess();

// Names of the plain files in `folder`, in the order the platform lists them;
// folders, hidden and system files are left out. Empty when the folder cannot be read.
// The list's room is reused.
void ListPlainFiles(const std::string& folder, NameList& names);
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

  // Creates `path`, or truncates it when it is an existing regular file. Never
  // blocks: a FIFO, a device, a folder or (on Windows) a reserved name such as
  // "CON" is refused, and false is returned.
  bool Create(const std::string& path);
  // Writes all of `data`; false when any of it could not be written.
  bool Write(const char* data, std::size_t size);
  // False when the file was not open or closing it failed.
  bool Close();

 private:
  std::intptr_t handle_ = -1;
  std::string text_;  // the last block written, with CR LF; its room is reused
};

// The path under which a file created as `path` is stored: on Windows without the
// dots and spaces that end its last name, which Windows drops ("index.htm." is
// stored as "index.htm"); a long-form path ("\\?\...") and a last name of dots and
// spaces alone stay as they are. Elsewhere `path` itself.
std::string StoredName(const std::string& path);

bool CreateFolder(const std::string& path);
// The absolute path of the current directory; "" when it has none (it was deleted).
std::string CurrentDirectory();
bool ChangeCurrentDirectory(const std::string& path);

// Hands `path` to the user's default program for it; does not wait, failure is silent.
void OpenWithDefaultProgram(const std::string& path);

// What a path names: nothing that can be reached, a folder, or something else that
// exists (a file, a device).
enum class PathKind { Missing, Folder, Other };
PathKind KindOf(const std::string& path);

// Why a folder could not be made the current directory.
enum class FolderProblem { Entered, Missing, NotAFolder, Denied, Failed };
// Makes `path` the current directory, or says why it cannot.
FolderProblem EnterFolder(const std::string& path);

// The program's arguments after its own name, in UTF-8 (on Windows read from the
// wide command line, so that every name arrives whole).
std::vector<std::string> Arguments(int argc, char** argv);

}  // namespace os
