#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>

extern char** environ;

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& folder) {
  ProcessRun run;
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  int status = 0;
  struct rusage usage {};
  bool started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
  bool reaped = started && wait4(pid, &status, 0, &usage) == pid;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);

  run.ok = reaped && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  run.peakMiB = usage.ru_maxrss / 1024.0;  // kilobytes on Linux
  return run;
}
