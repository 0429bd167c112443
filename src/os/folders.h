// Folders: listing their plain files and subfolders, creating one, the current
// directory, and what a path names.
#pragma once

#include <string>
#include <vector>

#include "os/name_list.h"

namespace os {

// Joins a folder and a name in a path.
extern const char kPathSeparator[];
// The path of `name` in `folder`: a folder that ends in a separator, as a drive's
// root does ("C:\\", "/"), keeps its one, so "C:\\index.htm", never "C:\\\\index.htm".
std::string InFolder(const std::string& folder, const std::string& name);

// Names of the plain files in `folder`, in the order the platform lists them;
// folders, hidden and system files are left out. No such folder (or a file under
// its name) lists nothing; false, with nothing listed, when the folder is there but
// cannot be read. The list's room is reused.
bool ListPlainFiles(const std::string& folder, NameList& names);
std::vector<std::string> ListPlainFiles(const std::string& folder);

// Names of the folders in `folder` (a symbolic link to one counts), in the same order;
// hidden folders are left out. Empty when the folder cannot be read.
std::vector<std::string> ListSubfolders(const std::string& folder);

bool CreateFolder(const std::string& path);
// The absolute path of the current directory; "" when it has none (it was deleted).
std::string CurrentDirectory();
bool ChangeCurrentDirectory(const std::string& path);

// What a path names: nothing that can be reached, a folder, or something else that
// exists (a file, a device).
enum class PathKind { Missing, Folder, Other };
PathKind KindOf(const std::string& path);

// Why a folder could not be made the current directory.
enum class FolderProblem { Entered, Missing, NotAFolder, Denied, Failed };
// Makes `path` the current directory, or says why it cannot; a path of any length.
FolderProblem EnterFolder(const std::string& path);

}  // namespace os
