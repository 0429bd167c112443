// The platform layer on POSIX systems. A name is the bytes on disk, UTF-8 nearly
// always; names and paths pass through unconverted.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "os/listing_order.h"
#include "os/os.h"
#include "os/text_mode.h"

extern char** environ;

namespace os {
namespace {

// A path of any length as a folder descriptor and a name in that folder, for the
// system calls that take both. A path shorter than PATH_MAX stays as it is, beside
// the current directory; a longer one (the shell reaches such a folder step by
// step, and getcwd still names it) has its folders entered a piece at a time, each
// piece shorter than PATH_MAX, so that it works where the whole path would fail.
class Located {
 public:
  explicit Located(const std::string& path) : name_(path) {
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
  Located(const Located&) = delete;
  Located& operator=(const Located&) = delete;
  ~Located() { Close(); }

  // AT_FDCWD, an open folder, or -1 when a folder on the way could not be entered
  // (a call given -1 fails with EBADF).
  int folder() const { return folder_; }
  const char* name() const { return name_.c_str(); }
  // openat() of the path with `flags`; when the way there failed, -1 with errno
  // saying why rather than EBADF.
  int Open(int flags) const {
    if (folder_ == -1) {
      errno = error_;
      return -1;
    }
    return openat(folder_, name_.c_str(), flags);
  }

 private:
  void Close() {
    if (folder_ >= 0) close(folder_);
    folder_ = -1;
  }

  int folder_ = AT_FDCWD;
  std::string name_;
  int error_ = 0;
};

// opendir() for a path of any length.
DIR* OpenFolder(const std::string& path) {
  const int fd = Located(path).Open(O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  DIR* dir = fdopendir(fd);
  if (dir == nullptr) close(fd);
  return dir;
}

bool IsOfType(int dirFd, const dirent& entry, mode_t type) {
  if (entry.d_type == (type == S_IFDIR ? DT_DIR : DT_REG)) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info;  // follows a symbolic link to what it names
  return fstatat(dirFd, entry.d_name, &info, 0) == 0 && (info.st_mode & S_IFMT) == type;
}

// The names in `folder` of entries of one file type (S_IFREG, S_IFDIR), listed as
// NTFS lists them; hidden entries, "." and ".." are left out. Room for the names
// is reserved from the folder's size, which on most file systems is at least the
// bytes of its names (an entry takes 16 bytes or more).
// False when the folder is there but cannot be read; no folder lists nothing.
bool ListEntries(const std::string& folder, mode_t type, NameList& names) {
  names.Clear();
  // Closed however the listing ends: room for the names may run out half-way.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(OpenFolder(folder), closedir);
  if (dir == nullptr) return errno == ENOENT || errno == ENOTDIR;
  struct stat info;
  if (fstat(dirfd(dir.get()), &info) == 0 && info.st_size > 0) {
    const std::size_t bytes =
        std::min<std::size_t>(static_cast<std::size_t>(info.st_size), 64 << 20);
    names.Reserve(bytes / 16, bytes);
  }
  for (;;) {
    errno = 0;  // readdir's only way of telling its end from a failure
    const dirent* entry = readdir(dir.get());
    if (entry == nullptr) break;
    if (entry->d_name[0] == '.') continue;  // hidden entries, "." and ".."
    if (!IsOfType(dirfd(dir.get()), *entry, type)) continue;
    names.Add(entry->d_name);
  }
  if (errno != 0) {
    names.Clear();
    return false;
  }
  PutInListingOrder(names);
  return true;
}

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

// `path` as xdg-open must be given it: a relative path with "./" before it, so
// that it is read neither as an option ("-x.htm") nor as an address, which is
// anything that begins with letters and a colon ("leto:2024.htm").
std::string OpenerArgument(const std::string& path) {
  return !path.empty() && path[0] == '/' ? path : "./" + path;
}

}  // namespace

const char kPathSeparator[] = "/";
void PrepareProcess() {
  signal(SIGXFSZ, SIG_IGN);  // past a file-size limit, write() fails with EFBIG
  signal(SIGPIPE, SIG_IGN);  // a reader gone away: write() fails with EPIPE
}

bool ListPlainFiles(const std::string& folder, NameList& names) {
  return ListEntries(folder, S_IFREG, names);
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
  NameList names;
  ListEntries(folder, S_IFDIR, names);
  return names.ToVector();
}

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

namespace {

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

bool ChangeCurrentDirectory(const std::string& path) { return Enter(path) == 0; }

std::optional<Opener> OpenWithDefaultProgram(const std::string& path) {
  std::string target = OpenerArgument(path);
  char program[] = "xdg-open";
  char* argv[] = {program, target.data(), nullptr};
  pid_t pid;
  // Fails at once when xdg-open cannot be run (not found, not executable).
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return std::nullopt;
  return static_cast<Opener>(pid);
}

// An opener killed by a signal has failed as much as one that exits with an error.
OpenerState CheckOpener(Opener opener) {
  if (opener == kNoOpener) return OpenerState::Succeeded;
  int status = 0;
  pid_t ended;
  do {
    ended = waitpid(static_cast<pid_t>(opener), &status, WNOHANG);
  } while (ended < 0 && errno == EINTR);
  if (ended == 0) return OpenerState::Running;
  if (ended < 0) return OpenerState::Failed;  // not our child: none to tell success by
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? OpenerState::Succeeded
                                                       : OpenerState::Failed;
}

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

std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return std::string();
  return name;
}

bool TellUser(Stream stream, const std::string& text, const std::string&, const std::string&) {
  std::FILE* const out = stream == Stream::Error ? stderr : stdout;
  std::fputs(text.c_str(), out);
  return std::fflush(out) == 0 && !std::ferror(out);
}

std::vector<std::string> Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty names the
// messages' locale, as setlocale() reads them; Czech is "cs" alone or followed by
// a territory, a code set or a modifier ("cs_CZ.UTF-8"), not a longer code ("csb").
bool UserLanguageIsCzech() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale(value);
    return locale.substr(0, 2) == "cs" &&
           (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
  }
  return false;
}

}  // namespace os
