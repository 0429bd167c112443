/*
 * Starts a command with its standard output sent to a pipe or to /dev/null, and measures from just
 * before the spawn until waitpid has returned. A failure to make the pipe, or to start or reap the
 * process, leaves ok false.
 */
#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

extern char** environ;

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& folder,
                      bool keepOutput) {
  ProcessRun run;
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  int pipeEnds[2] = {-1, -1};
  if (keepOutput && pipe2(pipeEnds, O_CLOEXEC) != 0) return run;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (keepOutput) {
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  const bool started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (keepOutput) {
    // The parent's copy of the write end must be closed first, or read would never reach end of
    // file.
    close(pipeEnds[1]);
    char buffer[4096];
    for (ssize_t got; started && (got = read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
      if (got > 0) run.output.append(buffer, static_cast<size_t>(got));
      if (got < 0 && errno != EINTR) break;
    }
    close(pipeEnds[0]);
  }
  int status = 0;
  // Waiting comes after the pipe is drained, since a child blocked on a full pipe would never
  // exit.
  const bool reaped = started && waitpid(pid, &status, 0) == pid;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.ok = reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}
