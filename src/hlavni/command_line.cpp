#include "hlavni/command_line.h"

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  bool options = true;
  std::vector<std::string> operands;
  for (const std::string& argument : arguments) {
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "--help" || argument == "-h")) {
      if (line.action == CommandLine::Run) line.action = CommandLine::Help;
    } else if (options && argument == "--version") {
      if (line.action == CommandLine::Run) line.action = CommandLine::Version;
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      return {CommandLine::Wrong, std::nullopt, "unknown option '" + argument + "'"};
    } else {
      operands.push_back(argument);  // "-" alone is a name, as it is to other programs
    }
  }
  if (operands.size() > 1) {
    return {CommandLine::Wrong, std::nullopt,
            "one folder at most, not " + std::to_string(operands.size())};
  }
  if (!operands.empty()) line.folder = operands[0];
  return line;
}

std::string UsageText() {
#ifdef _WIN32
  const char* manual = "CTIMNE.txt beside fotoplet.exe tells more, in Czech.";
#else
  const char* manual = "The manual: man fotoplet (in Czech: man -L cs fotoplet).";
#endif
  return std::string(
             "Usage: fotoplet [FOLDER]\n"
             "Makes an HTML gallery page of phone photos and their thumbnails, in one\n"
             "window whose texts are in Czech. The window starts in FOLDER (for a file,\n"
             "in its folder), else in the current folder.\n"
             "\n"
             "Options:\n"
             "  -h, --help  show this help and exit\n"
             "  --version   show the version and exit\n"
             "  --          end of the options: a FOLDER after it may begin with '-'\n"
             "\n") +
         manual + "\n";
}

std::string VersionText() { return "Fotoplet " FOTOPLET_VERSION "\n"; }
