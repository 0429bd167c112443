/*
 * Turns a directory path into the rows of an indented folder list, and shortens a path to a
 * measured width. The constructor and Open() both go through Read(), which rebuilds the rows from
 * directory_ alone, so directory_ must be set before it runs. ShortenPath() shares no state with
 * the list.
 */
#include "hlavni/directory_list.h"

#include <utility>

#include "hlavni/open_folder.h"
#include "os/os.h"
#include "text/utf8.h"

namespace {

std::string Join(const std::string& folder, const std::string& name, char separator) {
  // A root such as "/" already ends in the separator: "/" and "home" give "/home", not "//home".
  if (!folder.empty() && folder.back() == separator) return folder + name;
  return folder + separator + name;
}

}  // namespace

DirectoryList::DirectoryList(std::string directory) : directory_(std::move(directory)) { Read(); }

std::optional<std::string> DirectoryList::Open(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) {
    return FolderMessage("", os::FolderProblem::Missing);  // no such entry
  }
  // Copied, since Read() clears entries_ and the message below still needs the path.
  std::string target = entries_[index].path;
  const os::FolderProblem problem = os::EnterFolder(target);
  if (problem == os::FolderProblem::Entered) directory_ = target;
  Read();
  if (problem == os::FolderProblem::Entered) return std::nullopt;
  return FolderMessage(target, problem);
}

void DirectoryList::Read() {
  const char separator = os::kPathSeparator[0];
  auto [root, folders] = os::SplitPath(directory_, separator);
  entries_.clear();
  entries_.push_back({root, root, 0, true});
  std::string path = root;
  for (const std::string& folder : folders) {
    path = Join(path, folder, separator);
    // The size before the push is the level: for "/home/ann" with root "/", "home" gets 1 and
    // "ann" 2.
    entries_.push_back({folder, path, static_cast<int>(entries_.size()), true});
  }
  // Taken before the subfolders are added, while the last row is still the directory itself.
  current_ = static_cast<int>(entries_.size()) - 1;
  directory_ = path;  // without a trailing separator, except at the root
  const int level = current_ + 1;
  for (const std::string& name : os::ListSubfolders(directory_)) {
    entries_.push_back({name, Join(directory_, name, separator), level, false});
  }
}

std::string ShortenPath(const std::string& path, int width,
                        const std::function<int(const std::string&)>& measure, char separator,
                        const std::string& ellipsis) {
  if (measure(path) <= width) return path;
  auto [root, folders] = os::SplitPath(path, separator);
  // A bare root is returned even when wider than `width`.
  if (folders.empty()) return root;
  // Drop folders from the front: "/.../c/d", then "/.../d".
  for (std::size_t first = 1; first < folders.size(); ++first) {
    std::string candidate = root + ellipsis;
    for (std::size_t i = first; i < folders.size(); ++i) candidate += separator + folders[i];
    if (measure(candidate) <= width) return candidate;
  }
  std::string last = folders.back();
  std::string candidate = ellipsis + separator + last;
  if (measure(candidate) <= width) return candidate;
  // Then the end of the last name, one whole UTF-8 character at a time.
  while (!last.empty()) {
    // The loop condition keeps the count at least 1 here; "abc" is tried as "ab", "a", then "",
    // each between ellipses.
    last.resize(text::BytesOfChars(last, text::CharCount(last) - 1));
    candidate = ellipsis + separator + last + ellipsis;
    if (measure(candidate) <= width) return candidate;
  }
  // The last resort, not measured, so it may exceed `width`.
  return ellipsis;
}
