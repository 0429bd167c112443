// The platform layer on POSIX systems. A name is the bytes on disk, UTF-8 nearly
// always; names and paths pass through unconverted.
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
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
        return;
      }
      const int next =
          openat(folder_, path.substr(at, end - at).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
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

 private:
  void Close() {
    if (folder_ >= 0) close(folder_);
    folder_ = -1;
  }

  int folder_ = AT_FDCWD;
  std::string name_;
};

// opendir() for a path of any length.
DIR* OpenFolder(const std::string& path) {
  const Located at(path);
  const int fd = openat(at.folder(), at.name(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
void ListEntries(const std::string& folder, mode_t type, NameList& names) {
  names.Clear();
  DIR* dir = OpenFolder(folder);
  if (dir == nullptr) return;
  struct stat info;
  if (fstat(dirfd(dir), &info) == 0 && info.st_size > 0) {
    const std::size_t bytes =
        std::min<std::size_t>(static_cast<std::size_t>(info.st_size), 64 << 20);
    names.Reserve(bytes / 16, bytes);
  }
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;  // hidden entries, "." and ".."
    if (!IsOfType(dirfd(dir), *entry, type)) continue;
    names.Add(entry->d_name);
  }
  closedir(dir);
  PutInListingOrder(names);
}

// `path` as xdg-open must be given it: a relative path with "./" before it, so
// that it is read neither as an option ("-x.htm") nor as an address, which is
// anything that begins with letters and a colon ("leto:2024.htm").
std::string OpenerArgument(const std::string& path) {
  return !path.empty() && path[0] == '/' ? path : "./" + path;
}

std::vector<pid_t> spawnedOpeners;

// Blocks from this size on are mapped on their own, in huge pages where possible.
constexpr std::size_t kLargeBlock = 1 << 20;
constexpr std::size_t kHugePage = 2 << 20;

// `value` rounded up to a whole number of huge pages.
std::size_t ToHugePages(std::size_t value) { return (value + kHugePage - 1) & ~(kHugePage - 1); }

}  // namespace

void* AllocateLarge(std::size_t bytes) {
  if (bytes < kLargeBlock) return ::operator new(bytes);
  // Mapped with a huge page's room to spare, then trimmed to start on a huge page's
  // boundary, so that the kernel can back every whole 2 MiB of it with one page.
  const std::size_t size = ToHugePages(bytes);
  if (size < bytes || size > SIZE_MAX - kHugePage) throw std::bad_alloc();
  void* const mapped =
      mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t start = ToHugePages(at);  // less than a huge page past `at`
  if (start > at) munmap(mapped, start - at);
  munmap(reinterpret_cast<char*>(start) + size, kHugePage - (start - at));
  void* const block = reinterpret_cast<void*>(start);
#ifdef MADV_HUGEPAGE
  madvise(block, size, MADV_HUGEPAGE);  // a hint: without it, ordinary pages
#endif
  return block;
}

void FreeLarge(void* block, std::size_t bytes) {
  if (bytes < kLargeBlock) {
    ::operator delete(block);
  } else {
    munmap(block, ToHugePages(bytes));
  }
}

const char kPathSeparator[] = "/";
void PrepareProcess() {
  signal(SIGXFSZ, SIG_IGN);  // past a file-size limit, write() fails with EFBIG
  signal(SIGPIPE, SIG_IGN);  // a reader gone away: write() fails with EPIPE
}

void ListPlainFiles(const std::string& folder, NameList& names) {
  ListEntries(folder, S_IFREG, names);
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
  NameList names;
  ListEntries(folder, S_IFDIR, names);
  return names.ToVector();
}

PageFile::~PageFile() {
  if (handle_ >= 0) close(static_cast<int>(handle_));
}

bool PageFile::Create(const std::string& path) {
  if (handle_ >= 0) Close();
  // Only a regular file, new or existing: what is there is looked at before it is
  // opened, since opening some devices does something; O_NONBLOCK keeps a FIFO
  // from waiting for a reader, and the type is checked again on what was opened.
  const Located at(path);
  struct stat info;
  if (fstatat(at.folder(), at.name(), &info, 0) == 0 && !S_ISREG(info.st_mode)) return false;
  const int fd =
      openat(at.folder(), at.name(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ftruncate(fd, 0) != 0 ||
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    close(fd);
    return false;
  }
  handle_ = fd;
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

bool PageFile::Close() {
  if (handle_ < 0) return false;
  int result = close(static_cast<int>(handle_));
  handle_ = -1;
  return result == 0;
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

bool ChangeCurrentDirectory(const std::string& path) {
  const Located at(path);
  if (at.folder() == AT_FDCWD) return chdir(at.name()) == 0;
  const int fd = openat(at.folder(), at.name(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  const bool entered = fd >= 0 && fchdir(fd) == 0;
  if (fd >= 0) close(fd);
  return entered;
}

void OpenWithDefaultProgram(const std::string& path) {
  // Reap openers started earlier; the browser they start lives on without us.
  spawnedOpeners.erase(
      std::remove_if(spawnedOpeners.begin(), spawnedOpeners.end(),
                     [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
      spawnedOpeners.end());
  std::string target = OpenerArgument(path);
  char program[] = "xdg-open";
  char* argv[] = {program, target.data(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) == 0) {
    spawnedOpeners.push_back(pid);
  }
}

PathKind KindOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) return PathKind::Missing;
  return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::Other;
}

FolderProblem EnterFolder(const std::string& path) {
  if (chdir(path.c_str()) == 0) return FolderProblem::Entered;
  switch (errno) {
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

std::vector<std::string> Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

}  // namespace os
