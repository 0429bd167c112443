// Opening the page on POSIX systems: xdg-open started with the page, and how it ended.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include "os/os.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempFolder;
namespace fs = std::filesystem;

// xdg-open is started with the page as its one argument; a relative one has "./"
// before it, so that neither a leading "-" nor letters and a colon (which xdg-open
// takes for an address) change what it does.
TEST(PosixOpen, StartsXdgOpenWithThePath) {
  TempFolder tools;
  const fs::path record = tools.path() / "record";
  {
    std::ofstream script(tools.path() / "xdg-open");
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" >> '" << record.string() << ".tmp'\n"
           << "mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
  }
  fs::permissions(tools.path() / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = getenv("PATH");
  setenv("PATH", (tools.text() + ":" + oldPath).c_str(), 1);
  struct Case {
    std::string path, expected;
  };
  for (const Case& c :
       {Case{"-x.htm", "1|./-x.htm|"}, Case{"výlet.htm", "1|./výlet.htm|"},
        Case{"leto:2024.htm", "1|./leto:2024.htm|"}, Case{"http:x.htm", "1|./http:x.htm|"},
        Case{"fotky/léto:1.htm", "1|./fotky/léto:1.htm|"}, Case{"/tmp/a b.htm", "1|/tmp/a b.htm|"},
        Case{"/tmp/leto:2024.htm", "1|/tmp/leto:2024.htm|"}}) {
    fs::remove(record);
    const std::optional<os::Opener> opener = os::OpenWithDefaultProgram(c.path);
    ASSERT_TRUE(opener.has_value()) << c.path;
    for (int i = 0; i < 500 && !fs::exists(record); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ReadFile(record), c.expected);
    while (os::CheckOpener(*opener) == os::OpenerState::Running) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  setenv("PATH", oldPath.c_str(), 1);
}

// How the opener ends is told: it cannot be started (no xdg-open on the path, or
// one that cannot be run), or it ends well or with an error (a signal included);
// told, it is reaped, so that no zombie is left.
TEST(PosixOpen, TellsHowTheOpenerEnded) {
  TempFolder tools;
  const std::string oldPath = getenv("PATH");
  struct Case {
    const char* script;  // the body of xdg-open; nullptr: none on the path
    std::optional<os::OpenerState> state;
  } cases[] = {
      {nullptr, std::nullopt},
      {"exit 0", os::OpenerState::Succeeded},
      {"/bin/sleep 0.3; exit 0", os::OpenerState::Succeeded},  // the path holds no other tool
      {"exit 1", os::OpenerState::Failed},
      {"exit 4", os::OpenerState::Failed},  // xdg-open's "no program for it"
      {"kill -KILL $$", os::OpenerState::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script ? c.script : "no xdg-open");
    fs::remove(tools.path() / "xdg-open");
    if (c.script != nullptr) {
      std::ofstream(tools.path() / "xdg-open") << "#!/bin/sh\n" << c.script << "\n";
      fs::permissions(tools.path() / "xdg-open", fs::perms::owner_all);
    }
    setenv("PATH", tools.text().c_str(), 1);  // nothing else: no xdg-open of the system
    const std::optional<os::Opener> opener = os::OpenWithDefaultProgram("index.htm");
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(opener.has_value(), c.state.has_value());
    if (!opener) continue;
    os::OpenerState state = os::CheckOpener(*opener);
    for (int i = 0; i < 1000 && state == os::OpenerState::Running; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      state = os::CheckOpener(*opener);
    }
    EXPECT_EQ(state, *c.state);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);  // reaped: no child is left
    EXPECT_EQ(errno, ECHILD);
  }
  // A file named xdg-open that may not be run is no opener either.
  std::ofstream(tools.path() / "xdg-open") << "#!/bin/sh\nexit 0\n";
  fs::permissions(tools.path() / "xdg-open", fs::perms::owner_read | fs::perms::owner_write);
  setenv("PATH", tools.text().c_str(), 1);
  const std::optional<os::Opener> opener = os::OpenWithDefaultProgram("index.htm");
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_FALSE(opener.has_value());
}

// An xdg-open of `body`, on a path that holds nothing else, started to open
// "index.htm".
std::optional<os::Opener> OpenWith(const TempFolder& tools, const std::string& body) {
  std::ofstream(tools.path() / "xdg-open") << "#!/bin/sh\n" << body << "\n";
  fs::permissions(tools.path() / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = getenv("PATH");
  setenv("PATH", tools.text().c_str(), 1);
  const std::optional<os::Opener> opener = os::OpenWithDefaultProgram("index.htm");
  setenv("PATH", oldPath.c_str(), 1);
  return opener;
}

// Whether the opener's descriptor becomes readable within `limit`, as a window's
// event loop would see it.
bool EndsWithin(os::Opener opener, std::chrono::milliseconds limit) {
  pollfd watched = {static_cast<int>(opener), POLLIN, 0};
  return poll(&watched, 1, static_cast<int>(limit.count())) == 1;
}

// The opener's end is seen when it happens, its state known at once: an opener
// that fails after a while is readable then, and not before. It starts with the
// signals this process ignores back to their defaults.
TEST(PosixOpen, EndIsSeenWhenItHappens) {
  TempFolder tools;
  const auto started = std::chrono::steady_clock::now();
  const std::optional<os::Opener> opener =
      OpenWith(tools, "/bin/sleep 0.3; /bin/grep SigIgn /proc/$$/status > '" + tools.text() +
                          "/ignored'; exit 3");
  ASSERT_TRUE(opener.has_value());
  ASSERT_NE(*opener, os::kNoOpener);
  EXPECT_FALSE(EndsWithin(*opener, std::chrono::milliseconds(100)));
  EXPECT_EQ(os::CheckOpener(*opener), os::OpenerState::Running);
  ASSERT_TRUE(EndsWithin(*opener, std::chrono::seconds(10)));
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
  EXPECT_EQ(os::CheckOpener(*opener), os::OpenerState::Failed);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  // SigIgn is a mask in hexadecimal: bit n - 1 for signal n.
  const std::string line = ReadFile(tools.path() / "ignored");
  const unsigned long long ignored = std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
  for (int signal : {SIGPIPE, SIGXFSZ, SIGCHLD}) {
    EXPECT_EQ(ignored & (1ull << (signal - 1)), 0u) << "signal " << signal;
  }
}

// Started by a launcher that ignores SIGCHLD, the program sets it back at start-up,
// so that an opener's end is told; where it is still ignored, the system reaps the
// opener, and one whose end cannot be learnt has not failed.
TEST(PosixOpen, ChildSignalIgnoredByTheLauncher) {
  TempFolder tools;
  signal(SIGCHLD, SIG_IGN);
  const std::optional<os::Opener> unlearnt = OpenWith(tools, "exit 1");
  ASSERT_TRUE(unlearnt.has_value());
  // Reaped by the system before it could be watched, it leaves nothing to watch.
  if (*unlearnt != os::kNoOpener) {
    ASSERT_TRUE(EndsWithin(*unlearnt, std::chrono::seconds(10)));
  }
  EXPECT_EQ(os::CheckOpener(*unlearnt), os::OpenerState::Succeeded);

  os::PrepareProcess();
  struct sigaction now = {};
  sigaction(SIGCHLD, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  for (const auto& [body, state] : {std::pair{"exit 1", os::OpenerState::Failed},
                                    std::pair{"exit 0", os::OpenerState::Succeeded}}) {
    const std::optional<os::Opener> opener = OpenWith(tools, body);
    ASSERT_TRUE(opener.has_value());
    ASSERT_TRUE(EndsWithin(*opener, std::chrono::seconds(10)));
    EXPECT_EQ(os::CheckOpener(*opener), state) << body;
  }
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

}  // namespace
