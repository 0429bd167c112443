// The page file on POSIX systems. A name is the bytes on disk, UTF-8 nearly
// always; names and paths pass through unconverted.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "os/located_posix.h"
#include "os/page_file.h"
#include "os/text_mode.h"

namespace os {
namespace {

// How much of a new page is written before the system is asked to begin putting it
// on the disk (sync_file_range), so that the disk works while the rest is made and
// the fsync that ends the page waits for less: at 100,000 pictures (a 9 MB page) the
// page's end (fsync and rename) took 3 ms where it took 6.5, the entries 1.1 ms
// more, a run 2.4 ms (4 %) less; at 1,000,000 about 1 % less.
constexpr std::size_t kWrittenOutEvery = 1 << 20;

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

// The extended attribute that holds a file's access ACL, in the kernel's form.
constexpr char kAccessAcl[] = "system.posix_acl_access";

// The access ACL of the page `name` in `folder` (none: empty), read through the
// page when it may be read, else through its name. False when it cannot be told.
bool ReadAcl(int folder, const std::string& name, std::string& acl) {
  acl.clear();
  const int page = openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  const std::string byName = "/proc/self/fd/" + std::to_string(folder) + "/" + name;
  for (;;) {
    const ssize_t size = page >= 0 ? fgetxattr(page, kAccessAcl, nullptr, 0)
                                   : lgetxattr(byName.c_str(), kAccessAcl, nullptr, 0);
    if (size < 0) {
      const bool none = errno == ENODATA || errno == ENOTSUP;
      if (page >= 0) close(page);
      return none;
    }
    acl.resize(static_cast<std::size_t>(size));
    const ssize_t read = page >= 0 ? fgetxattr(page, kAccessAcl, acl.data(), acl.size())
                                   : lgetxattr(byName.c_str(), kAccessAcl, acl.data(), acl.size());
    if (read >= 0 || errno != ERANGE) {  // ERANGE: it grew meanwhile
      if (page >= 0) close(page);
      acl.resize(read >= 0 ? static_cast<std::size_t>(read) : 0);
      return read >= 0;
    }
  }
}

// Makes the new file `fd` what the page `old` (`name` in `folder`) is: its owner and
// group (both, else the group alone), its ACL, its permissions. False when any of
// them cannot be kept, as when another user's page is written.
bool TakeOver(int fd, const struct stat& old, int folder, const std::string& name) {
  struct stat now;
  if (fstat(fd, &now) != 0) return false;
  if (now.st_uid != old.st_uid || now.st_gid != old.st_gid) {
    // The owner is the superuser's to give; a group, its members' to give their files.
    if (fchown(fd, old.st_uid, old.st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
      return false;
    }
    if (fstat(fd, &now) != 0 || now.st_uid != old.st_uid || now.st_gid != old.st_gid) return false;
  }
  std::string acl;
  if (!ReadAcl(folder, name, acl)) return false;
  if (!acl.empty()) {
    if (fsetxattr(fd, kAccessAcl, acl.data(), acl.size(), 0) != 0) return false;
  } else if (fremovexattr(fd, kAccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP) {
    return false;  // the folder's default ACL, which the old page did not have
  }
  return fchmod(fd, old.st_mode & 07777) == 0;  // after the owner, which clears set-ID bits
}

// Creates a new, hidden file in `folder` for the page `name`, made what the page
// `old` is when there is one; its name in `created`. -1 when it cannot be created
// or made so.
int CreateBeside(int folder, const std::string& name, const struct stat* old,
                 std::string& created) {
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
  bool same = true;
  try {
    same = old == nullptr || TakeOver(fd, *old, folder, name);
  } catch (...) {  // no room for its ACL: the new file goes
    close(fd);
    unlinkat(folder, created.c_str(), 0);
    throw;
  }
  if (!same) {
    close(fd);
    unlinkat(folder, created.c_str(), 0);
    return -1;
  }
  return fd;
}

// Opens the page `name` in `folder`, the regular file `old`, to be written in
// place, with its bytes read into `bytes`. -1 when it cannot be read and written.
int OpenInPlace(int folder, const std::string& name, const struct stat& old, std::string& bytes) {
  const int fd = openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat now;
  bool read = fstat(fd, &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == old.st_dev &&
              now.st_ino == old.st_ino;
  try {
    bytes.clear();
    if (read) bytes.reserve(static_cast<std::size_t>(now.st_size));
    char block[65536];
    for (off_t at = 0; read;) {
      const ssize_t got = pread(fd, block, sizeof block, at);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        read = got == 0;
        break;
      }
      bytes.append(block, static_cast<std::size_t>(got));
      at += got;
    }
  } catch (...) {  // no room for the old bytes
    close(fd);
    throw;
  }
  if (!read) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

PageFile::~PageFile() { Discard(); }

bool PageFile::Create(const std::string& path) {
  Discard();
  std::string name;
  const int folder = OpenPageFolder(path, name);
  if (folder < 0) return false;
  struct stat old;
  const bool exists = fstatat(folder, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
  int fd = -1;
  if (!exists || old.st_nlink == 1) {
    fd = CreateBeside(folder, name, exists ? &old : nullptr, temporary_);
  }
  if (fd < 0 && exists) {
    try {
      fd = OpenInPlace(folder, name, old, old_);
    } catch (...) {
      close(folder);
      throw;
    }
    inPlace_ = fd >= 0;
  }
  if (fd < 0) {
    close(folder);
    return false;
  }
  handle_ = fd;
  folder_ = folder;
  target_ = name;
  unsynced_ = 0;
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
  // Only a new file: a page written in place keeps its old bytes on the disk as
  // long as it can. The fsync still decides; what this asks is only begun.
  unsynced_ += text_.size();
  if (!inPlace_ && unsynced_ >= kWrittenOutEvery) {
    unsynced_ = 0;
    sync_file_range(static_cast<int>(handle_), 0, 0, SYNC_FILE_RANGE_WRITE);
  }
  return true;
}

// On the disk before it is named the page: a stick pulled out after the rename
// leaves the new page, not an empty file. A page written in place is cut to what
// was written and put on the disk, or gets its old bytes back.
bool PageFile::Commit() {
  if (handle_ < 0) return false;
  const int fd = static_cast<int>(handle_);
  const int folder = static_cast<int>(folder_);
  if (inPlace_) {
    const off_t end = lseek(fd, 0, SEEK_CUR);
    if (end < 0 || ftruncate(fd, end) != 0 || (fsync(fd) != 0 && errno != EINVAL)) {
      Restore();
      return false;
    }
    close(fd);
    close(folder);
    handle_ = folder_ = -1;
    inPlace_ = false;
    old_ = std::string();
    return true;
  }
  handle_ = -1;
  const bool synced = fsync(fd) == 0 || errno == EINVAL;  // EINVAL: a file system without sync
  const bool closed = close(fd) == 0;
  const bool renamed =
      synced && closed && renameat(folder, temporary_.c_str(), folder, target_.c_str()) == 0;
  if (!renamed) unlinkat(folder, temporary_.c_str(), 0);
  close(folder);
  folder_ = -1;
  return renamed;
}

// Over the bytes written: the old ones fit where the new ones were, or in the room
// the old page had, which it still has.
bool PageFile::Restore() {
  const int fd = static_cast<int>(handle_);
  bool restored = true;
  for (std::size_t at = 0; at < old_.size();) {
    const ssize_t written = pwrite(fd, old_.data() + at, old_.size() - at, static_cast<off_t>(at));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      restored = false;
      break;
    }
    at += static_cast<std::size_t>(written);
  }
  restored = restored && ftruncate(fd, static_cast<off_t>(old_.size())) == 0;
  restored = (fsync(fd) == 0 || errno == EINVAL) && restored;
  close(fd);
  close(static_cast<int>(folder_));
  handle_ = folder_ = -1;
  inPlace_ = false;
  old_ = std::string();
  return restored;
}

void PageFile::Discard() {
  if (inPlace_) {
    if (handle_ >= 0) Restore();
    return;
  }
  if (handle_ >= 0) close(static_cast<int>(handle_));
  if (folder_ >= 0) {
    unlinkat(static_cast<int>(folder_), temporary_.c_str(), 0);
    close(static_cast<int>(folder_));
  }
  handle_ = folder_ = -1;
}

std::string StoredName(const std::string& path) { return path; }

}  // namespace os
