// The program's command line: `fotoplet [--] [FOLDER]`, --help, --version, and "--"
// before a folder whose name begins with "-". On Windows "/?", "-?", "/h" and "/help"
// ask for the help too, and of several folders (dropped on the program) the first
// is taken.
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

// Where the help is shown: on a terminal, its lines broken to fit 80 columns and the
// options aligned with spaces; in a message box, which breaks the lines itself, each
// paragraph on one line and a tab between an option and what it does (between
// "Usage:" and the synopsis), for the box to align in its own font.
enum class HelpLayout { Terminal, Box };

// What --help prints: what the program does, how it is started, its options, where
// its manual is; in Czech or in English.
std::string UsageText(bool czech, HelpLayout layout = HelpLayout::Terminal);
// What --version prints: the name and the version, one line.
std::string VersionText();
