// The platform layer on POSIX systems. Names on disk are UTF-8; the program's
// 8-bit code page is Windows-1250, so every name and path is converted here.
#include <dirent.h>
#include <fcntl.h>
#include <iconv.h>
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

#include "os/cp1250.h"
#include "os/os.h"
#include "os/text_mode.h"

extern char** environ;

namespace os {
namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

size_t Utf8SequenceLength(unsigned char lead) {
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

// Converts with iconv; a character the target lacks, or a byte that is not valid
// in the source, becomes "?" (one "?" per source character).
std::string Convert(const std::string& text, iconv_t cd, bool fromUtf8) {
  if (IsAscii(text)) return text;
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh start for every text
  std::string out(text.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char* outPtr = out.data();
  size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) break;  // cannot happen: four bytes out per byte in suffice
    size_t skip = fromUtf8 ? Utf8SequenceLength(static_cast<unsigned char>(*in)) : 1;
    if (errno == EINVAL || skip > inLeft) skip = inLeft;  // cut off at the end
    // Skip no further than the next lead byte, so that a broken sequence costs one "?".
    size_t k = 1;
    while (k < skip && (static_cast<unsigned char>(in[k]) & 0xC0) == 0x80) ++k;
    in += k;
    inLeft -= k;
    *outPtr++ = '?';
    --outLeft;
  }
  out.resize(out.size() - outLeft);
  return out;
}

// Opened once: a folder of many accented names converts each of them.
std::string ToDisk(const std::string& text) {
  static const iconv_t toUtf8 = iconv_open("UTF-8", "WINDOWS-1250");
  return Convert(text, toUtf8, false);
}
std::string FromDisk(const std::string& text) {
  static const iconv_t fromUtf8 = iconv_open("WINDOWS-1250", "UTF-8");
  return Convert(text, fromUtf8, true);
}

bool IsOfType(int dirFd, const dirent& entry, mode_t type) {
  if (entry.d_type == (type == S_IFDIR ? DT_DIR : DT_REG)) return true;
  if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
  struct stat info;  // follows a symbolic link to what it names
  return fstatat(dirFd, entry.d_name, &info, 0) == 0 && (info.st_mode & S_IFMT) == type;
}

// Where a name lies in the text of a listing, and its first 16 order ranks packed
// into two numbers, first rank highest; 0 past its end, as only NUL ranks 0.
struct ListedName {
  uint64_t head[2];
  uint32_t at, size;
};

unsigned char RankOf(char c) { return cp1250::OrderRank(static_cast<unsigned char>(c)); }

// The names of `text` (each ending where `ends` says) in the order NTFS lists a
// folder: the order of their upper-cased names; names equal but for letter case
// (possible here, not there) keep a fixed order by their bytes. Most comparisons
// end within the packed ranks. The strings are made in that order, so a run
// reading them in turn finds them side by side in memory.
std::vector<std::string> InListingOrder(const std::string& text,
                                        const std::vector<uint32_t>& ends) {
  std::vector<ListedName> names(ends.size());
  for (size_t i = 0; i < names.size(); ++i) {
    ListedName& name = names[i];
    name.at = i == 0 ? 0 : ends[i - 1];
    name.size = ends[i] - name.at;
    for (uint32_t j = 0; j < 16; ++j) {
      name.head[j / 8] = name.head[j / 8] << 8 | (j < name.size ? RankOf(text[name.at + j]) : 0);
    }
  }
  std::sort(names.begin(), names.end(), [&](const ListedName& a, const ListedName& b) {
    if (a.head[0] != b.head[0]) return a.head[0] < b.head[0];
    if (a.head[1] != b.head[1]) return a.head[1] < b.head[1];
    for (uint32_t j = 16; j < a.size && j < b.size; ++j) {
      const unsigned char ra = RankOf(text[a.at + j]), rb = RankOf(text[b.at + j]);
      if (ra != rb) return ra < rb;
    }
    if (a.size != b.size) return a.size < b.size;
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
  DIR* dir = opendir(ToDisk(folder).c_str());
  if (dir == nullptr) return {};
  std::string text;
  std::vector<uint32_t> ends;
  while (const dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;  // hidden entries, "." and ".."
    if (!IsOfType(dirfd(dir), *entry, type)) continue;
    const std::string_view name(entry->d_name);
    if (IsAscii(name)) {
      text += name;
    } else {
      text += FromDisk(std::string(name));
    }
    ends.push_back(static_cast<uint32_t>(text.size()));
  }
  closedir(dir);
  return InListingOrder(text, ends);
}

std::vector<pid_t> spawnedOpeners;

}  // namespace

const char kPathSeparator[] = "/";
const bool kNamesMayHoldMarkup = true;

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
  // A file-size limit must end in a failed write the run can report, not in a signal.
  signal(SIGXFSZ, SIG_IGN);
  if (handle_ >= 0) Close();
  handle_ = open(ToDisk(path).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return handle_ >= 0;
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

bool CreateFolder(const std::string& path) { return mkdir(ToDisk(path).c_str(), 0777) == 0; }

std::string CurrentDirectory() {
  std::vector<char> buffer(256);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return std::string();
    buffer.resize(buffer.size() * 2);
  }
  return FromDisk(buffer.data());
}

bool ChangeCurrentDirectory(const std::string& path) { return chdir(ToDisk(path).c_str()) == 0; }

void OpenWithDefaultProgram(const std::string& path) {
  // Reap openers started earlier; the browser they start lives on without us.
  spawnedOpeners.erase(
      std::remove_if(spawnedOpeners.begin(), spawnedOpeners.end(),
                     [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
      spawnedOpeners.end());
  std::string target = ToDisk(path);
  if (!target.empty() && target[0] == '-') target = "./" + target;  // never read as an option
  char program[] = "xdg-open";
  char* argv[] = {program, target.data(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) == 0) {
    spawnedOpeners.push_back(pid);
  }
}

std::string SystemToUtf8(const std::string& text) { return ToDisk(text); }
std::string Utf8ToSystem(const std::string& text) { return FromDisk(text); }

}  // namespace os
