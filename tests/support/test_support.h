// Helpers shared by the tests: a scoped temporary folder, files, and a RunHost
// that records what a run tells the user and what it asks the shell to open.
#pragma once

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#ifdef _WIN32
#include <wchar.h>
#endif

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "gallery/page_writer.h"
#include "gallery/runs.h"

namespace testing_support {

namespace fs = std::filesystem;

// A fresh folder, removed with all it holds at the end of the scope. With
// `enter`, it is also the current directory for that scope.
class TempFolder {
 public:
  explicit TempFolder(bool enter = false) {
    // A name no other test has, even one of a second program running at the same
    // time in the same temporary folder (the suites run once per locale at once).
    std::random_device random;
    do {
      path_ = fs::temp_directory_path() / ("fotoplet-test-" + std::to_string(random()));
    } while (!fs::create_directory(path_));
    if (enter) {
      previous_ = fs::current_path();
      fs::current_path(path_);
    }
  }
  ~TempFolder() {
    if (!previous_.empty()) fs::current_path(previous_);
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }
  // The folder as the program's 8-bit text (it holds ASCII only).
  std::string text() const { return path_.string(); }

 private:
  fs::path path_;
  fs::path previous_;
};

// Creates (or replaces) a file; `utf8Path` names it as the file system shows it.
inline void WriteFile(const fs::path& folder, const std::string& utf8Name,
                      const std::string& content = "x") {
  fs::create_directories(folder);
  std::ofstream(folder / fs::u8path(utf8Name), std::ios::binary) << content;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A golden page from tests/golden, with the build's home page put in.
inline std::string GoldenPage(const std::string& name) {
  std::string page = ReadFile(fs::path(FOTOPLET_GOLDEN_DIR) / name);
  const std::string marker = "@URL@";
  for (size_t at = page.find(marker); at != std::string::npos; at = page.find(marker, at)) {
    page.replace(at, marker.size(), HomePageUrl);
  }
  return page;
}

// The entries of a page: its lines, without their CR LF, between the picture
// paragraph's opening and the "</p>" before the footer; "(no entry block)" alone
// when the page has none.
inline std::vector<std::string> PageEntries(const std::string& page) {
  const std::string open = "<p align=\"center\">\r\n", close = "</p>\r\n<br><hr>";
  const size_t begin = page.find(open);
  const size_t end = begin == std::string::npos ? begin : page.find(close, begin);
  if (end == std::string::npos) return {"(no entry block)"};
  std::vector<std::string> lines;
  for (size_t at = begin + open.size(); at < end;) {
    const size_t eol = page.find("\r\n", at);
    lines.push_back(page.substr(at, eol - at));
    at = eol + 2;
  }
  return lines;
}

// The names of everything in `folder`, in UTF-8.
inline std::set<std::string> Everything(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().u8string());
  }
  return names;
}

#ifndef _WIN32
// Makes a chain of folders in `base`, the path below `base` at least `depth` bytes
// long, the way a shell reaches it: a step at a time, each step short. Returns the
// absolute path of the deepest folder; the current directory is left as it was.
inline std::string MakeDeepFolder(const fs::path& base, std::size_t depth) {
  const int back = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  std::string path = base.string();
  if (chdir(path.c_str()) != 0) return "";
  for (int i = 0; path.size() - base.string().size() < depth; ++i) {
    const std::string name = std::to_string(i) + std::string(200, 'd');
    if (mkdir(name.c_str(), 0777) != 0 || chdir(name.c_str()) != 0) return "";
    path += "/" + name;
  }
  if (fchdir(back) != 0) return "";
  close(back);
  return path;
}

// Runs `body` in a child process that has become user `uid`, of group `gid` and the
// supplementary `groups`; its failures count as this test's. False, with nothing
// run, when this process may not switch users (it is not root).
inline bool AsUser(uid_t uid, gid_t gid, const std::vector<gid_t>& groups,
                   const std::function<void()>& body) {
  if (geteuid() != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    if (setgroups(groups.size(), groups.data()) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
      _exit(77);
    }
    body();
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return false;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's failures are above";
  return true;
}

// Runs `body` as a user whom file permissions bind: this one, or when that is
// root (whom they do not bind) a child process that has become "nobody". False when
// no such user can be had.
inline bool AsUserBoundByPermissions(const std::function<void()>& body) {
  if (geteuid() != 0) {
    body();
    return true;
  }
  return AsUser(65534, 65534, {}, body);
}
#endif

// Whether two paths name the same folder. Windows: their absolute, normal forms
// compared without regard to letter case. fs::equivalent would ask the volume for
// its serial number, and Wine's answer to that, run under the emulator of the
// 32-bit tests, waits for a signal that the emulator can lose.
inline bool SameFolder(const fs::path& a, const fs::path& b) {
#ifdef _WIN32
  auto normal = [](const fs::path& path) {
    std::wstring text = fs::absolute(path).lexically_normal().wstring();
    if (text.size() > 3 && text.back() == L'\\') text.pop_back();
    return text;
  };
  return _wcsicmp(normal(a).c_str(), normal(b).c_str()) == 0;
#else
  return fs::equivalent(a, b);
#endif
}

struct RecordingHost : RunHost {
  std::vector<std::string> messages;
  std::vector<std::string> opened;
  bool opens = true;  // whether a page handed to the shell is taken
  void NotifyUser(const std::string& text) override { messages.push_back(text); }
  bool OpenDocument(const std::string& path) override {
    opened.push_back(path);
    return opens;
  }
};

}  // namespace testing_support
