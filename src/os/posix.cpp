// The platform layer on POSIX systems. A name is the bytes on disk, UTF-8 nearly
// always; names and paths pass through unconverted.
#include <dirent.h>
#include <fcntl.h>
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

bool IsOfType(int dirFd, const dirent& entry, mode_t type) {
  if (entry.d_type == (type == S_IFDIR ? DT_DIR : DT_REG)) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info;  // follows a symbolic link to what it names
  return fstatat(dirFd, entry.d_name, &info, 0) == 0 && (info.st_mode & S_IFMT) == type;
}

// Appends the order key of `name`: its upper-cased characters in UTF-8, whose bytes
// compare as the code points do. An invalid byte b counts as the character past
// the last code point, 0x110000 + b, in the same four-byte form.
void AppendOrderKey(std::string& keys, std::string_view name) {
  if (text::IsAscii(name)) {
    for (char c : name) keys += static_cast<char>(text::Upper(static_cast<unsigned char>(c)));
    return;
  }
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
  keys.reserve(text.size());
  for (size_t i = 0; i < names.size(); ++i) {
    ListedName& name = names[i];
    name.at = i == 0 ? 0 : ends[i - 1];
    name.size = ends[i] - name.at;
    name.keyAt = static_cast<uint32_t>(keys.size());
    AppendOrderKey(keys, std::string_view(text).substr(name.at, name.size));
    name.keySize = static_cast<uint32_t>(keys.size()) - name.keyAt;
    for (uint32_t j = 0; j < 16; ++j) {
      const unsigned char byte = j < name.keySize ? keys[name.keyAt + j] : 0;
      name.head[j / 8] = name.head[j / 8] << 8 | byte;
    }
  }
  std::sort(names.begin(), names.end(), [&](const ListedName& a, const ListedName& b) {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    const int order = keys.compare(a.keyAt, a.keySize, keys, b.keyAt, b.keySize);
    if (order != 0) return order < 0;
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
  DIR* dir = opendir(folder.c_str());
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
  struct stat info;
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return false;
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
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

bool CreateFolder(const std::string& path) { return mkdir(path.c_str(), 0777) == 0; }

std::string CurrentDirectory() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

bool ChangeCurrentDirectory(const std::string& path) { return chdir(path.c_str()) == 0; }

void OpenWithDefaultProgram(const std::string& path) {
  // Reap openers started earlier; the browser they start lives on without us.
  spawnedOpeners.erase(
      std::remove_if(spawnedOpeners.begin(), spawnedOpeners.end(),
                     [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
      spawnedOpeners.end());
  std::string target = path;
  if (!target.empty() && target[0] == '-') target = "./" + target;  // never read as an option
  char program[] = "xdg-open";
  char* argv[] = {program, target.data(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) == 0) {
    spawnedOpeners.push_back(pid);
  }
}

}  // namespace os
