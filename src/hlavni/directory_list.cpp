#include "hlavni/directory_list.h"

#include <utility>

#include "hlavni/open_folder.h"
#include "os/os.h"
#include "text/utf8.h"

namespace {

// Where the piece of `path` that begins at `from` ends: past its separator, or at
// the end of the path.
std::size_t PieceEnd(const std::string& path, std::size_t from, char separator) {
  const std::size_t end = path.find(separator, from);
  return end == std::string::npos ? path.size() : end + 1;
}

}  // namespace

std::pair<std::string, std::vector<std::string>> SplitPath(const std::string& path,
                                                           char separator) {
  // "/" or "C:\"; on Windows also a share, "\\server\share\", and the long forms
  // "\\?\C:\" and "\\?\UNC\server\share\" (or "\\.\" for "\\?\").
  std::size_t rootEnd = PieceEnd(path, 0, separator);
  const bool share = separator == '\\' && path.compare(0, 2, R"(\\)") == 0;
  if (share) {
    const bool longForm = path.size() >= 4 && (path[2] == '?' || path[2] == '.') && path[3] == '\\';
    const std::string unc = longForm ? text::AsciiUpperCased(path.substr(4, 4)) : "";
    if (!longForm) {
      rootEnd = PieceEnd(path, PieceEnd(path, 2, separator), separator);
    } else if (unc == R"(UNC\)") {
      rootEnd = PieceEnd(path, PieceEnd(path, 8, separator), separator);
    } else {
      rootEnd = PieceEnd(path, 4, separator);
    }
  }
  std::string root = path.substr(0, rootEnd);
  if (share && root.back() != separator) root += separator;  // a share's root ends with it
  std::vector<std::string> folders;
  for (std::size_t at = rootEnd; at < path.size();) {
    std::size_t next = path.find(separator, at);
    if (next == std::string::npos) next = path.size();
    if (next > at) folders.push_back(path.substr(at, next - at));
    at = next + 1;
  }
  return {root, folders};
}

namespace {

// Drops the last UTF-8 character of `text`, which is not empty: its continuation
// bytes, then the byte that began it.
void DropLastCharacter(std::string& text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
    text.pop_back();
  }
  if (!text.empty()) text.pop_back();
}

std::string Join(const std::string& folder, const std::string& name, char separator) {
  if (!folder.empty() && folder.back() == separator) return folder + name;
  return folder + separator + name;
}

}  // namespace

DirectoryList::DirectoryList(std::string directory) : directory_(std::move(directory)) { Read(); }

std::optional<std::string> DirectoryList::Open(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) {
    return FolderMessage("", os::FolderProblem::Missing);  // no such entry
  }
  std::string target = entries_[index].path;
  const os::FolderProblem problem = os::EnterFolder(target);
  if (problem == os::FolderProblem::Entered) directory_ = target;
  Read();
  if (problem == os::FolderProblem::Entered) return std::nullopt;
  return FolderMessage(target, problem);
}

void DirectoryList::Read() {
  const char separator = os::kPathSeparator[0];
  auto [root, folders] = SplitPath(directory_, separator);
  entries_.clear();
  entries_.push_back({root, root, 0, true});
  std::string path = root;
  for (const std::string& folder : folders) {
    path = Join(path, folder, separator);
    entries_.push_back({folder, path, static_cast<int>(entries_.size()), true});
  }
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
  auto [root, folders] = SplitPath(path, separator);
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
    DropLastCharacter(last);
    candidate = ellipsis + separator + last + ellipsis;
    if (measure(candidate) <= width) return candidate;
  }
  return ellipsis;
}
