// Whole-process timing: a command started in a folder, its output thrown away.
#pragma once

#include <string>
#include <vector>

struct ProcessRun {
  bool ok = false;     // started, and exited with status 0
  double seconds = 0;  // wall time from start to exit
  double peakMiB = 0;  // its largest resident set
};

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& folder);
