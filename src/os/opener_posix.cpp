// Opening a document on POSIX systems: xdg-open, started and watched through a
// process file descriptor.
#include <signal.h>
#include <spawn.h>
#include <sys/pidfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "os/opener.h"

extern char** environ;

namespace os {
namespace {

// `path` as xdg-open must be given it: a relative path with "./" before it, so
// that it is read neither as an option ("-x.htm") nor as an address, which is
// anything that begins with letters and a colon ("leto:2024.htm").
std::string OpenerArgument(const std::string& path) {
  return !path.empty() && path[0] == '/' ? path : "./" + path;
}

}  // namespace

// The opener starts with the signals this process ignores (a write past a reader
// or a size limit) back to their defaults, as any program expects them.
std::optional<Opener> OpenWithDefaultProgram(const std::string& path) {
  std::string target = OpenerArgument(path);
  char program[] = "xdg-open";
  char* argv[] = {program, target.data(), nullptr};
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return std::nullopt;
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : {SIGPIPE, SIGXFSZ, SIGCHLD}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid;
  // Fails at once when xdg-open cannot be run (not found, not executable).
  const int spawned = posix_spawnp(&pid, program, nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (spawned != 0) return std::nullopt;
  const int watched = pidfd_open(pid, 0);  // close-on-exec: no later opener holds it
  if (watched >= 0) return static_cast<Opener>(watched);
  // Without a descriptor to watch (a kernel before 5.3, no descriptor left) its end
  // cannot be learnt: it is reaped where the window does not wait for it.
  std::thread([pid] {
    while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return kNoOpener;
}

// An opener killed by a signal has failed as much as one that exits with an error.
// One reaped by the system (SIGCHLD ignored) left no status to tell it by.
OpenerState CheckOpener(Opener opener) {
  if (opener == kNoOpener) return OpenerState::Succeeded;
  const int fd = static_cast<int>(opener);
  siginfo_t info = {};
  int result;
  do {
    result = waitid(P_PIDFD, static_cast<id_t>(fd), &info, WEXITED | WNOHANG);
  } while (result < 0 && errno == EINTR);
  if (result == 0 && info.si_pid == 0) return OpenerState::Running;
  close(fd);
  if (result < 0) return OpenerState::Succeeded;  // its end cannot be learnt
  return info.si_code == CLD_EXITED && info.si_status == 0 ? OpenerState::Succeeded
                                                           : OpenerState::Failed;
}

}  // namespace os
