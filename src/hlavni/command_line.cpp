#include "hlavni/command_line.h"

#include "fotoplet_version.h"
#include "gallery/texts.h"

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, bool czech) {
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
      return {CommandLine::Wrong, std::nullopt,
              (czech ? kUnknownOptionBeforeCzech : kUnknownOptionBefore) + argument +
                  kUnknownOptionAfter};
    } else {
      operands.push_back(argument);  // "-" alone is a name, as it is to other programs
    }
  }
  if (operands.size() > 1) {
    return {CommandLine::Wrong, std::nullopt,
            (czech ? kTooManyFoldersCzech : kTooManyFolders) + std::to_string(operands.size())};
  }
  if (!operands.empty()) line.folder = operands[0];
  return line;
}

std::string UsageText(bool czech) {
#ifdef _WIN32
  const char* manual = czech ? kManualOnWindowsCzech : kManualOnWindows;
#else
  const char* manual = czech ? kManualOnLinuxCzech : kManualOnLinux;
#endif
  return std::string(czech ? kUsageCzech : kUsage) + manual + "\n";
}

std::string VersionText() {
  return std::string(kApplicationTitle) + " " FOTOPLET_VERSION_TEXT "\n";
}
