#include "os/located_posix.h"

#include <limits.h>
#include <unistd.h>

#include <cerrno>

namespace os {

Located::Located(const std::string& path) : name_(path) {
  const std::size_t slash = path.find_last_of('/');
  if (path.size() < PATH_MAX || slash == std::string::npos || slash == 0) return;
  name_ = slash + 1 < path.size() ? path.substr(slash + 1) : ".";  // "dir/" is "dir/."
  // The first piece keeps the path's leading "/"; each later one is relative to
  // the folder before it.
  for (std::size_t at = 0; at < slash;) {
    std::size_t end = slash;
    if (end - at >= PATH_MAX) end = path.rfind('/', at + PATH_MAX - 1);
    if (end == std::string::npos || end <= at) {  // a name longer than any file system allows
      Close();
      error_ = ENAMETOOLONG;
      return;
    }
    const int next =
        openat(folder_, path.substr(at, end - at).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    error_ = errno;
    Close();
    folder_ = next;
    if (next < 0) return;
    at = path.find_first_not_of('/', end);
  }
}

int Located::Open(int flags) const {
  if (folder_ == -1) {
    errno = error_;
    return -1;
  }
  return openat(folder_, name_.c_str(), flags);
}

void Located::Close() {
  if (folder_ >= 0) close(folder_);
  folder_ = -1;
}

}  // namespace os
