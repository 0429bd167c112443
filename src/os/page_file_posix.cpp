// The page file on POSIX systems. A name is the bytes on disk, UTF-8 nearly
// always; names and paths pass through unconverted.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "os/located_posix.h"
#include "os/page_file.h"
#include "os/text_mode.h"

namespace os {
namespace {

// The folder that holds `path` (relative to `base`, a folder or AT_FDCWD; a path
// from AT_FDCWD may be of any length), opened to be worked in, and in `name` the
// last name of `path`. -1 when the folder cannot be reached or `path` ends in "/".
int OpenParent(int base, const std::string& path, std::string& name) {
  const std::size_t slash = path.find_last_of('/');
  name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty()) return -1;
  std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
  if (folder.empty()) folder = "/";
  if (base != AT_FDCWD) return openat(base, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  return Located(folder).Open(O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The folder and the name of the file a page at `path` goes to: a symbolic link is
// followed, link after link, to the name it points at, which need not exist yet.
// What is there must be a regular file that may be written; a FIFO or a device is
// looked at, never opened. -1 when no page can be written there.
int OpenPageFolder(const std::string& path, std::string& name) {
  int folder = OpenParent(AT_FDCWD, path, name);
  struct stat info;
  for (int links = 0; folder >= 0; ++links) {
    if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) return folder;  // a new page
      break;
    }
    if (!S_ISLNK(info.st_mode)) {
      if (S_ISREG(info.st_mode) && faccessat(folder, name.c_str(), W_OK, AT_EACCESS) == 0) {
        return folder;
      }
      break;
    }
    char target[PATH_MAX];
    const ssize_t size = readlinkat(folder, name.c_str(), target, sizeof target);
    if (links == 40 || size <= 0 || static_cast<std::size_t>(size) >= sizeof target) break;
    const std::string to(target, static_cast<std::size_t>(size));
    const int next = OpenParent(to[0] == '/' ? AT_FDCWD : folder, to, name);
    close(folder);
    folder = next;
  }
  if (folder >= 0) close(folder);
  return -1;
}

// Creates a new, hidden file in `folder` for the page `name`, with the permissions
// (and, where allowed, the owner) of the page it is to replace; its name in
// `created`. -1 when it cannot be created.
int CreateBeside(int folder, const std::string& name, std::string& created) {
  static unsigned counter = 0;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    const unsigned long mark = static_cast<unsigned long>(getpid()) * 7919u + ++counter +
                               static_cast<unsigned long>(clock());
    created = ".fotoplet-" + std::to_string(mark % 1000000007u) + ".tmp";
    fd =
        openat(folder, created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return -1;
  }
  if (fd < 0) return -1;
  struct stat old;
  if (fstatat(folder, name.c_str(), &old, 0) == 0) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Allowed to the superuser alone (and to an owner for its own groups): else the
      // page belongs to whoever writes it, with the old page's permissions.
    }
    if (fchmod(fd, old.st_mode & 07777) != 0) {
      close(fd);
      unlinkat(folder, created.c_str(), 0);
      return -1;
    }
  }
  return fd;
}

}  // namespace

PageFile::~PageFile() { Discard(); }

bool PageFile::Create(const std::string& path) {
  Discard();
  std::string name;
  int folder = OpenPageFolder(path, name);
  if (folder < 0) return false;
  const int fd = CreateBeside(folder, name, temporary_);
  if (fd < 0) {
    close(folder);
    return false;
  }
  handle_ = fd;
  folder_ = folder;
  target_ = name;
  return true;
}

bool PageFile::Write(const char* data, std::size_t size) {
  if (handle_ < 0) return false;
  WithCrLf(data, size, text_);
  const char* rest = text_.data();
  std::size_t left = text_.size();
  while (left > 0) {
    ssize_t written = write(static_cast<int>(handle_), rest, left);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    rest += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

// On the disk before it is named the page: a stick pulled out after the rename
// leaves the new page, not an empty file.
bool PageFile::Commit() {
  if (handle_ < 0) return false;
  const int fd = static_cast<int>(handle_);
  handle_ = -1;
  const bool synced = fsync(fd) == 0 || errno == EINVAL;  // EINVAL: a file system without sync
  const bool closed = close(fd) == 0;
  const int folder = static_cast<int>(folder_);
  const bool renamed =
      synced && closed && renameat(folder, temporary_.c_str(), folder, target_.c_str()) == 0;
  if (!renamed) unlinkat(folder, temporary_.c_str(), 0);
  close(folder);
  folder_ = -1;
  return renamed;
}

void PageFile::Discard() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
  if (folder_ >= 0) {
    unlinkat(static_cast<int>(folder_), temporary_.c_str(), 0);
    close(static_cast<int>(folder_));
  }
  handle_ = folder_ = -1;
}

std::string StoredName(const std::string& path) { return path; }

}  // namespace os
