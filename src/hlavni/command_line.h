// The program's command line: `fotoplet [--] [FOLDER]`, --help, --version, and "--"
// before a folder whose name begins with "-".
#pragma once

#include <optional>
#include <string>
#include <vector>

struct CommandLine {
  enum Action { Run, Help, Version, Wrong };
  Action action = Run;
  std::optional<std::string> folder;  // Run: the folder (or a file in it) to start in
  std::string error;                  // Wrong: what is wrong, in one line
};

// `arguments` are those after the program's name; `czech`: the error in Czech.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments, bool czech = false);

// What --help prints: what the program does, how it is started, its options, where
// its manual is; in Czech or in English.
std::string UsageText(bool czech);
// What --version prints: the name and the version, one line.
std::string VersionText();
