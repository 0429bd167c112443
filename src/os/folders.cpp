// Folders, alike on every platform.
#include "os/folders.h"

namespace os {

std::string InFolder(const std::string& folder, const std::string& name) {
  // An empty `folder` counts as unended, so "" and "a" give "/a" on POSIX.
  const bool ends = !folder.empty() && (folder.back() == kPathSeparator[0] || folder.back() == '/');
  return ends ? folder + name : folder + kPathSeparator + name;
}

std::vector<std::string> ListPlainFiles(const std::string& folder) {
  NameList names;
  // The bool is dropped: an unreadable folder gives an empty vector, like an empty one.
  ListPlainFiles(folder, names);
  return names.ToVector();
}

}  // namespace os
