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
#include <cstring>
#include <string_view>
#include <vector>

#include "os/os.h"
#include "os/text_mode.h"
#include "text/utf8.h"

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

// Eight ASCII bytes at once with their letters upper-cased.
uint64_t UpperAsciiWord(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
  const uint64_t atLeastA = word + (0x80 - 'a') * kOnes;  // high bit set from 'a' on
  const uint64_t pastZ = word + (0x7F - 'z') * kOnes;     // high bit set past 'z'
  return word - (((atLeastA ^ pastZ) & kHigh) >> 2);      // 0x20 off each lower-case letter
}

// The eight bytes of `word` as they lie in memory, the first one highest.
uint64_t FirstByteHighest(uint64_t word) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  return __builtin_bswap64(word);
#else
  return word;
#endif
}

// Appends the order key of a name that is not all ASCII: its upper-cased
// characters in UTF-8, whose bytes compare as the code points do. An invalid byte
// b counts as the character past the last code point, 0x110000 + b, in the same
// four-byte form. (An ASCII name's key is the name upper-cased, read in place.)
void AppendOrderKey(std::string& keys, std::string_view name) {
  for (std::size_t at = 0; at < name.size();) {
    const char32_t c = text::Upper(text::Decode(name, at));
    if (!text::IsInvalidByte(c)) {
      text::Append(keys, c);
      continue;
    }
    keys += static_cast<char>(0xF0 | c >> 18);
    keys += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    keys += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    keys += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Where a name and its order key lie in the texts of a listing, and the key's first
// 16 bytes packed into two numbers, first byte highest; 0 past its end.
struct ListedName {
  uint64_t head[2];
  uint32_t at, size, keyAt, keySize;
  bool ascii;  // the key is the name itself, upper-cased as it is read
};

// The names of `text` (each ending where `ends` says) in the order NTFS lists a
// folder: the order of their upper-cased code points; names equal but for letter
// case (possible here, not there) keep a fixed order by their bytes. Most
// comparisons end within the packed heads. The strings are made in that order, so
// a run reading them in turn finds them side by side in memory.
std::vector<std::string> InListingOrder(const std::string& text,
                                        const std::vector<uint32_t>& ends) {
  std::vector<ListedName> names(ends.size());
  std::string keys;
  auto keyByte = [&](const ListedName& name, uint32_t j) -> unsigned char {
    return name.ascii ? text::AsciiUpper(static_cast<unsigned char>(text[name.at + j]))
                      : static_cast<unsigned char>(keys[name.keyAt + j]);
  };
  for (size_t i = 0; i < names.size(); ++i) {
    ListedName& name = names[i];
    name.at = i == 0 ? 0 : ends[i - 1];
    name.size = ends[i] - name.at;
    const std::string_view bytes = std::string_view(text).substr(name.at, name.size);
    name.ascii = text::IsAscii(bytes);
    if (name.ascii) {
      name.keyAt = name.at;
      name.keySize = name.size;
    } else {
      name.keyAt = static_cast<uint32_t>(keys.size());
      AppendOrderKey(keys, bytes);
      name.keySize = static_cast<uint32_t>(keys.size()) - name.keyAt;
    }
    const char* key = name.ascii ? text.data() + name.at : keys.data() + name.keyAt;
    char head[16] = {};
    std::memcpy(head, key, name.keySize < 16 ? name.keySize : 16);
    for (int half = 0; half < 2; ++half) {
      uint64_t word;
      std::memcpy(&word, head + 8 * half, 8);
      name.head[half] = FirstByteHighest(name.ascii ? UpperAsciiWord(word) : word);
    }
  }
  std::sort(names.begin(), names.end(), [&](const ListedName& a, const ListedName& b) {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    for (uint32_t j = 16; j < a.keySize && j < b.keySize; ++j) {
      const unsigned char ka = keyByte(a, j), kb = keyByte(b, j);
      if (ka != kb) return ka < kb;
    }
    if (a.keySize != b.keySize) return a.keySize < b.keySize;
    return text.compare(a.at, a.size, text, b.at, b.size) < 0;
  });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (const ListedName& name : names) sorted.emplace_back(text, name.at, name.size);
  return sorted;
}

// The names in `folder` of entries of one file type (S_IFREG, S_IFDIR), listed as NTFS
// lists them; hidden entries, "." and ".." are left out. The names are gathered in
// one text first: no string per name until they are in order.
std::vector<std::string> ListEntries(const std::string& folder, mode_t type) {
  DIR* dir = OpenFolder(folder);
  if (dir == nullptr) return {};
  std::string text;
  std::vector<uint32_t> ends;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;  // hidden entries, "." and ".."
    if (!IsOfType(dirfd(dir), *entry, type)) continue;
    text += entry->d_name;
    ends.push_back(static_cast<uint32_t>(text.size()));
  }
  closedir(dir);
  return InListingOrder(text, ends);
}

// `path` as xdg-open must be given it: a relative path with "./" before it, so
// that it is read neither as an option ("-x.htm") nor as an address, which is
// anything that begins with letters and a colon ("leto:2024.htm").
std::string OpenerArgument(const std::string& path) {
  return !path.empty() && path[0] == '/' ? path : "./" + path;
}

std::vector<pid_t> spawnedOpeners;

}  // namespace

const char kPathSeparator[] = "/";
void PrepareProcess() {
  signal(SIGXFSZ, SIG_IGN);  // past a file-size limit, write() fails with EFBIG
  signal(SIGPIPE, SIG_IGN);  // a reader gone away: write() fails with EPIPE
}

std::vector<std::string> ListPlainFiles(const std::string& folder) {
  return ListEntries(folder, S_IFREG);
}

std::vector<std::string> ListSubfolders(const std::string& folder) {
  return ListEntries(folder, S_IFDIR);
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
  const std::string text = WithCrLf(data, size);
  const char* rest = text.data();
  std::size_t left = text.size();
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
