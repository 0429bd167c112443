// Folders, alike on every platform.
#include "os/folders.h"

namespace os {

std::vector<std::string> ListPlainFiles(const std::string& folder) {
  NameList names;
  ListPlainFiles(folder, names);
  return names.ToVector();
}

}  // namespace os
