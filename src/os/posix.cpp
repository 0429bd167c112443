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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>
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
  // Why a folder on the way could not be entered (an errno value), when it could not.
  int error() const { return error_; }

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
  const Located at(path);
  if (at.folder() == -1) {
    errno = at.error();  // why the way there failed, not EBADF
    return nullptr;
  }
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

// Appends the order key of a name that is not all ASCII: its upper-cased
// characters in UTF-8, whose bytes compare as the code points do. An invalid byte
// b counts as the character past the last code point, 0x110000 + b, in the same
// four-byte form. (An ASCII name's key is the name upper-cased, read in place.)
void AppendOrderKey(std::string& keys, std::string_view name) {
  for (std::size_t at = 0; at < name.size();) {
    const char32_t c = text::Upper(text::Decode(name, at));
    if (text::IsInvalidByte(c)) {
      text::AppendFourBytes(keys, c);
    } else {
      text::Append(keys, c);
    }
  }
}

// A name being put in order: eight bytes of its key from where the sort has
// reached (`from`, the same for all names being compared), first byte highest,
// 0 past the key's end; where the name lies in the list's bytes; and `rest`: an
// ASCII name's size (its key is the name itself, upper-cased as it is read), or
// kOwnKey and where the name's own key lies in the keys text.
struct SortItem {
  uint64_t head;
  uint32_t at;
  uint32_t rest;
};
constexpr uint32_t kOwnKey = 0x80000000;

// The order keys of a list's names. A key's bytes are never 0 (no name holds a
// 0 byte, and no character upper-cases to U+0000), so a 0 read past a key's end
// puts a shorter key first, as comparing keys does. The keys text holds, for each
// name that is not all ASCII, the name's size and its key's size (four bytes
// each), then the key's bytes.
class OrderKeys {
 public:
  explicit OrderKeys(const NameList& names) : names_(names) {}

  SortItem Item(NameList::Span span) {
    const std::string_view name = names_.At(span);
    SortItem item{0, span.at, span.size};
    if (!text::IsAscii(name)) {
      const std::size_t keyAt = keys_.size();
      if (keyAt >= kOwnKey) throw std::length_error("the names' order keys");
      keys_.append(8, '\0');
      AppendOrderKey(keys_, name);
      const uint32_t sizes[2] = {span.size, static_cast<uint32_t>(keys_.size() - keyAt - 8)};
      std::memcpy(&keys_[keyAt], sizes, 8);
      item.rest = kOwnKey | static_cast<uint32_t>(keyAt);
    }
    item.head = Head(item, 0);
    return item;
  }

  NameList::Span SpanOf(const SortItem& item) const {
    if (IsAsciiName(item)) return {item.at, item.rest};
    NameList::Span span{item.at, 0};
    std::memcpy(&span.size, keys_.data() + (item.rest & ~kOwnKey), 4);
    return span;
  }

  // The key's bytes, as they lie (an ASCII name's not upper-cased yet).
  std::string_view Key(const SortItem& item) const {
    if (IsAsciiName(item)) return names_.At({item.at, item.rest});
    const char* const sizes = keys_.data() + (item.rest & ~kOwnKey);
    uint32_t size;
    std::memcpy(&size, sizes + 4, 4);
    return std::string_view(sizes + 8, size);
  }

  // The key's eight bytes from `from`.
  uint64_t Head(const SortItem& item, std::size_t from) const {
    const std::string_view key = Key(item);
    uint64_t word = 0;
    if (from + 8 <= key.size()) {
      std::memcpy(&word, key.data() + from, 8);  // one load
    } else if (from < key.size()) {
      std::memcpy(&word, key.data() + from, key.size() - from);
    }
    return text::FirstByteHighest(IsAsciiName(item) ? text::UpperAsciiWord(word) : word);
  }

  // The key's byte at `at`; 0 past its end.
  unsigned char Byte(const SortItem& item, std::size_t at) const {
    const std::string_view key = Key(item);
    if (at >= key.size()) return 0;
    const unsigned char byte = static_cast<unsigned char>(key[at]);
    return IsAsciiName(item) ? text::AsciiUpper(byte) : byte;
  }

  // Names of equal keys (equal but for letter case) in a fixed order: by their bytes.
  bool BytesBefore(const SortItem& a, const SortItem& b) const {
    return names_.At(SpanOf(a)) < names_.At(SpanOf(b));
  }

  // Whether a's key comes before b's, both agreeing before `from` and their heads
  // holding their bytes from `from` on; ties by bytes.
  bool Before(const SortItem& a, const SortItem& b, std::size_t from) const {
    if (a.head != b.head) return a.head < b.head;
    if ((a.head & 0xFF) != 0) {  // neither key has ended yet
      for (std::size_t at = from + 8;; ++at) {
        const unsigned char ka = Byte(a, at), kb = Byte(b, at);
        if (ka != kb) return ka < kb;
        if (ka == 0) break;
      }
    }
    return BytesBefore(a, b);
  }

 private:
  static bool IsAsciiName(const SortItem& item) { return (item.rest & kOwnKey) == 0; }

  const NameList& names_;
  std::string keys_;
};

// Below this many names, a group is put in order by comparisons.
constexpr std::size_t kSmallGroup = 32;

// Puts `items` in the order of their keys (ties by bytes), in time linear in the
// keys' bytes that decide the order: a most-significant-byte-first radix sort. A
// group of names agreeing in their first `depth` key bytes is spread over 256
// buckets by its next byte that differs among them (an American flag sort, in
// place), each bucket a group of its own; bucket 0 holds keys that have ended,
// all equal, so put in order by their bytes. Small groups are sorted by
// comparisons. Groups wait on a list instead of the call stack: a key may be a
// thousand bytes long.
void SortByKeys(SortItem* const items, std::size_t count, const OrderKeys& keys) {
  struct Group {
    std::size_t first, count, depth, from;  // the heads hold the key bytes from `from` on
  };
  std::vector<Group> groups = {{0, count, 0, 0}};
  while (!groups.empty()) {
    Group group = groups.back();
    groups.pop_back();
    SortItem* const first = items + group.first;
    SortItem* const last = first + group.count;
    if (group.count < kSmallGroup) {
      std::sort(first, last, [&](const SortItem& a, const SortItem& b) {
        return keys.Before(a, b, group.from);
      });
      continue;
    }
    if (group.depth == group.from + 8) {  // past the heads: the next eight bytes
      group.from = group.depth;
      for (SortItem* item = first; item < last; ++item) item->head = keys.Head(*item, group.from);
    }
    // The heads agree above the first bit where the lowest and highest differ; the
    // byte holding it spreads the group, over the buckets from the lowest's to the
    // highest's (ten for digits), not all 256.
    uint64_t lowest = first->head, highest = first->head;
    for (const SortItem* item = first + 1; item < last; ++item) {
      lowest = std::min(lowest, item->head);
      highest = std::max(highest, item->head);
    }
    if (lowest == highest) {
      if ((first->head & 0xFF) == 0) {  // the keys ended within the heads: all equal
        std::sort(first, last,
                  [&](const SortItem& a, const SortItem& b) { return keys.BytesBefore(a, b); });
      } else {
        groups.push_back({group.first, group.count, group.from + 8, group.from});
      }
      continue;
    }
    const std::size_t byte = static_cast<std::size_t>(__builtin_clzll(lowest ^ highest)) / 8;
    const int shift = 56 - 8 * static_cast<int>(byte);
    auto bucketOf = [shift](uint64_t head) {
      return static_cast<std::size_t>(head >> shift) & 0xFF;
    };
    const std::size_t low = bucketOf(lowest), high = bucketOf(highest);
    std::size_t next[256], end[256];
    std::fill(next + low, next + high + 1, 0);
    for (const SortItem* item = first; item < last; ++item) ++next[bucketOf(item->head)];
    for (std::size_t b = low, at = 0; b <= high; ++b) {
      at += next[b];
      end[b] = at;
      next[b] = at - next[b];
    }
    for (std::size_t b = low; b <= high; ++b) {  // each item swapped straight into its bucket
      while (next[b] < end[b]) {
        SortItem item = first[next[b]];
        for (std::size_t to = bucketOf(item.head); to != b; to = bucketOf(item.head)) {
          std::swap(item, first[next[to]++]);
        }
        first[next[b]++] = item;
      }
    }
    const std::size_t depth = group.from + byte + 1;
    for (std::size_t b = low, at = 0; b <= high; at = end[b++]) {
      const std::size_t count = end[b] - at;
      if (count < 2) continue;
      if (b == 0) {
        std::sort(first + at, first + end[b],
                  [&](const SortItem& a, const SortItem& c) { return keys.BytesBefore(a, c); });
      } else {
        groups.push_back({group.first + at, count, depth, group.from});
      }
    }
  }
}

// Puts the names in the order NTFS lists a folder: the order of their upper-cased
// code points; names equal but for letter case (possible here, not there) keep a
// fixed order by their bytes. The sort's 16-byte items are made in the spans' own
// room, doubled, so that a listing fills one array rather than two; they are
// copied in and out with memcpy, which may change what type the room holds.
void PutInListingOrder(NameList& names) {
  const std::size_t count = names.size();
  if (count < 2) return;
  OrderKeys keys(names);
  LargeVector<NameList::Span>& spans = names.spans();
  static_assert(sizeof(SortItem) == 2 * sizeof(NameList::Span));
  static_assert(alignof(SortItem) <= alignof(std::max_align_t));
  spans.resize(2 * count);
  SortItem* const items = reinterpret_cast<SortItem*>(spans.data());
  // Back to front: item i covers spans 2i and 2i + 1, read already.
  for (std::size_t i = count; i-- > 0;) {
    const SortItem item = keys.Item(spans[i]);
    std::memcpy(static_cast<void*>(items + i), &item, sizeof item);
  }
  SortByKeys(items, count, keys);
  // Front to back: span i lies in item i / 2, read already.
  for (std::size_t i = 0; i < count; ++i) {
    SortItem item;
    std::memcpy(&item, static_cast<const void*>(items + i), sizeof item);
    const NameList::Span span = keys.SpanOf(item);
    std::memcpy(static_cast<void*>(spans.data() + i), &span, sizeof span);
  }
  spans.resize(count);
}

// The names in `folder` of entries of one file type (S_IFREG, S_IFDIR), listed as
// NTFS lists them; hidden entries, "." and ".." are left out. Room for the names
// is reserved from the folder's size, which on most file systems is at least the
// bytes of its names (an entry takes 16 bytes or more), and for twice as many
// spans, the sort's room.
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
    names.Reserve(bytes / 16 * 2, bytes);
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
  const Located at(folder);
  return openat(at.folder(), at.name(), O_PATH | O_DIRECTORY | O_CLOEXEC);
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
  if (!synced || !closed || renameat(folder, temporary_.c_str(), folder, target_.c_str()) != 0) {
    unlinkat(folder, temporary_.c_str(), 0);
    close(folder);
    folder_ = -1;
    return false;
  }
  close(folder);
  folder_ = -1;
  return true;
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
  const Located at(path);
  struct stat info;
  if (fstatat(at.folder(), at.name(), &info, 0) != 0) return PathKind::Missing;
  return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::Other;
}

// A path shorter than PATH_MAX is entered at once; a longer one a piece at a time,
// as the lists enter it.
FolderProblem EnterFolder(const std::string& path) {
  const Located at(path);
  int error = 0;
  if (at.folder() == AT_FDCWD) {
    if (chdir(at.name()) == 0) return FolderProblem::Entered;
    error = errno;
  } else if (at.folder() < 0) {
    error = at.error();
  } else {
    const int fd = openat(at.folder(), at.name(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && fchdir(fd) == 0) {
      close(fd);
      return FolderProblem::Entered;
    }
    error = errno;
    if (fd >= 0) close(fd);
  }
  switch (error) {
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

bool TellUser(Stream stream, const std::string& text, const std::string&) {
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
