// Whole-process timing: a command started in a folder, waited for.
#pragma once

#include <string>
#include <vector>

struct ProcessRun {
  bool ok = false;     // started, and exited with status 0
  double seconds = 0;  // wall time from start to exit
  std::string output;  // what it wrote to its standard output, when asked for
};

// Runs `argv` in `folder`. Its standard output is kept when `keepOutput` is set,
// otherwise thrown away unread.
ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& folder,
                      bool keepOutput = false);
