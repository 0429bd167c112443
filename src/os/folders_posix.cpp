// Folders on POSIX systems. A name is the bytes on disk, UTF-8 nearly always;
// names and paths pass through unconverted.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <optional>

#include "os/folders.h"
#include "os/listing_order.h"
#include "os/located_posix.h"

namespace os {
namespace {

// Whether `entry` is of `type`, a symbolic link followed to what it names; a
// link to nothing, or to what may not be reached, is not. Nothing when the entry
// itself cannot be examined (a folder that may be read but not searched).
std::optional<bool> IsOfType(int dirFd, const dirent64& entry, mode_t type) {
  if (entry.d_type == (type == S_IFDIR ? DT_DIR : DT_REG)) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info;
  if (fstatat(dirFd, entry.d_name, &info, 0) == 0) return (info.st_mode & S_IFMT) == type;
  if (fstatat(dirFd, entry.d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 || errno == ENOENT) {
    return false;  // a link that leads nowhere it may go, or an entry removed meanwhile
  }
  return std::nullopt;
}

// The names in `folder` of entries of one file type (S_IFREG, S_IFDIR), listed as
// NTFS lists them; hidden entries, "." and ".." are left out. Room for the names
// is reserved from the folder's size, which on most file systems is at least the
// bytes of its names (an entry takes 16 bytes or more), and for twice as many
// spans, the sort's room.
// False when the folder is there but cannot be read, or its entries cannot be
// examined (it may be read but not searched: its names would be listed, but not
// every entry's type); no folder lists nothing.
bool ListEntries(const std::string& folder, mode_t type, NameList& names) {
  names.Clear();
  // Closed however the listing ends: room for the names may run out half-way.
  const int fd = Located(folder).Open(O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR;
  const struct Closing {
    int fd;
    ~Closing() { close(fd); }
  } closing{fd};
  if (faccessat(fd, ".", X_OK, AT_EACCESS) != 0) return false;
  struct stat info;
  if (fstat(fd, &info) == 0 && info.st_size > 0) {
    const std::size_t bytes =
        std::min<std::size_t>(static_cast<std::size_t>(info.st_size), 64 << 20);
    names.Reserve(bytes / 16 * 2, bytes);
  }
  // The entries as the system gives them, many to a call (readdir's own buffer size).
  alignas(dirent64) char buffer[32 << 10];
  for (ssize_t got; (got = getdents64(fd, buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      names.Clear();
      return false;
    }
    for (ssize_t at = 0; at < got;) {
      const dirent64& entry = *reinterpret_cast<const dirent64*>(buffer + at);
      at += entry.d_reclen;
      if (entry.d_name[0] == '.') continue;  // hidden entries, "." and ".."
      const std::optional<bool> ofType = IsOfType(fd, entry, type);
      if (!ofType) {
        names.Clear();
        return false;
      }
      if (*ofType) names.Add(entry.d_name);
    }
  }
  PutInListingOrder(names);
  return true;
}

// Makes `path` (of any length: a longer one is entered a piece at a time, as the
// lists enter it) the current directory: 0, or why not (an errno value).
int Enter(const std::string& path) {
  const Located at(path);
  if (at.folder() == AT_FDCWD) return chdir(at.name()) == 0 ? 0 : errno;
  const int fd = at.Open(O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int error = fchdir(fd) == 0 ? 0 : errno;
  close(fd);
  return error;
}

}  // namespace

const char kPathSeparator[] = "/";

bool ListPlainFiles(const std::string& folder, NameList& names) {
  return ListEntries(folder, S_IFREG, names);
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
  NameList names;
  ListEntries(folder, S_IFDIR, names);
  return names.ToVector();
}

bool CreateFolder(const std::string& path) {
  const Located at(path);
  return mkdirat(at.folder(), at.name(), 0777) == 0;
}

std::string CurrentDirectory() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

bool ChangeCurrentDirectory(const std::string& path) { return Enter(path) == 0; }

PathKind KindOf(const std::string& path) {
  const Located at(path);
  struct stat info;
  if (fstatat(at.folder(), at.name(), &info, 0) != 0) return PathKind::Missing;
  return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::Other;
}

FolderProblem EnterFolder(const std::string& path) {
  switch (Enter(path)) {
    case 0:
      return FolderProblem::Entered;
    case ENOENT:
      return FolderProblem::Missing;
    case ENOTDIR:
      return FolderProblem::NotAFolder;
    case EACCES:
    case EPERM:
      return FolderProblem::Denied;
    default:
      return FolderProblem::Failed;
  }
}

}  // namespace os
