// Opening a document on POSIX systems: xdg-open, started and watched.
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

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

}  // namespace os
