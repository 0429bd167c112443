// A path of any length on POSIX systems, for the folders and the page file. A name
// is the bytes on disk, UTF-8 nearly always; names and paths pass through
// unconverted.
#pragma once

#include <fcntl.h>

#include <string>

namespace os {

// A path of any length as a folder descriptor and a name in that folder, for the
// system calls that take both. A path shorter than PATH_MAX stays as it is, beside
// the current directory; a longer one (the shell reaches such a folder step by
// step, and getcwd still names it) has its folders entered a piece at a time, each
// piece shorter than PATH_MAX, so that it works where the whole path would fail.
class Located {
 public:
  explicit Located(const std::string& path);
  Located(const Located&) = delete;
  Located& operator=(const Located&) = delete;
  ~Located() { Close(); }

  // AT_FDCWD, an open folder, or -1 when a folder on the way could not be entered
  // (a call given -1 fails with EBADF).
  int folder() const { return folder_; }
  const char* name() const { return name_.c_str(); }
  // openat() of the path with `flags`; when the way there failed, -1 with errno
  // saying why rather than EBADF.
  int Open(int flags) const;

 private:
  void Close();

  int folder_ = AT_FDCWD;
  std::string name_;
  int error_ = 0;
};

}  // namespace os
