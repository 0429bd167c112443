#include "hlavni/command_line.h"

#include <cstddef>

#include "fotoplet_version.h"
#include "hlavni/texts.h"

namespace {

#ifdef _WIN32
// How Windows programs are asked for help ("/?", "-?", "/h", "/help", any letter
// case); and several folders dropped on the program's icon open the first, as a
// drop on its window does.
constexpr bool kOnWindows = true;
#else
constexpr bool kOnWindows = false;  // "/?" a name like any other; one folder at most
#endif

bool IsHelp(const std::string& argument) {
  if (argument == "--help" || argument == "-h") return true;
  if (!kOnWindows) return false;
  std::string lower = argument;
  for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  return lower == "/?" || lower == "-?" || lower == "/h" || lower == "/help";
}

// Where the character at `column` (counted in characters) of a UTF-8 line begins;
// npos past its end.
std::size_t ByteOfColumn(const std::string& line, std::size_t column) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) continue;  // inside a character
    if (column-- == 0) return i;
  }
  return std::string::npos;
}

// Whether a help line's text that begins with `first` is an option ("-h", "/?").
bool IsOption(char first) { return first == '-' || first == '/'; }

// The terminal's help laid out for a message box. A line indented with spaces is a
// row of its own: an option ("  -h, --help  show ...") becomes the option, a tab and
// its description; a line indented to a column of the line above it (the second
// line of the synopsis) is a tab and its text, and the line above is split with a
// tab at that column. Other lines are prose, joined into one line a paragraph.
std::string ForBox(const std::string& terminal) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < terminal.size();) {
    std::size_t end = terminal.find('\n', start);
    if (end == std::string::npos) end = terminal.size();
    lines.push_back(terminal.substr(start, end - start));
    start = end + 1;
  }
  auto indent = [&](std::size_t i) {
    return i < lines.size() ? lines[i].find_first_not_of(' ') : std::string::npos;
  };
  std::string box;
  bool inProse = false;  // the box's last line is prose that the next may continue
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t at = indent(i);
    if (at == std::string::npos) {  // an empty line ends a paragraph
      box += inProse ? "\n\n" : "\n";
      inProse = false;
      continue;
    }
    if (inProse) box += at == 0 ? " " : "\n";
    inProse = false;
    // Where the next line's text stands in this one, when it is indented to it.
    const std::size_t next = indent(i + 1);
    const std::size_t split =
        at == 0 && next != std::string::npos && next > 0 && !IsOption(lines[i + 1][next])
            ? ByteOfColumn(line, next)
            : std::string::npos;
    if (at > 0 && IsOption(line[at])) {  // an option and its description
      const std::size_t gap = line.find("  ", at);
      const std::size_t text = line.find_first_not_of(' ', gap);
      box += line.substr(at, gap - at) + "\t" + line.substr(text) + "\n";
    } else if (at > 0) {
      box += "\t" + line.substr(at) + "\n";
    } else if (split != std::string::npos && line[split - 1] == ' ') {
      box += line.substr(0, line.find_last_not_of(' ', split - 1) + 1) + "\t" + line.substr(split) +
             "\n";
    } else {
      box += line;
      inProse = true;
    }
  }
  if (inProse) box += "\n";
  return box;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, bool czech) {
  CommandLine line;
  bool options = true;
  std::vector<std::string> operands;
  for (const std::string& argument : arguments) {
    if (options && argument == "--") {
      options = false;
    } else if (options && IsHelp(argument)) {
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
  if (operands.size() > 1 && !kOnWindows) {
    return {CommandLine::Wrong, std::nullopt,
            (czech ? kTooManyFoldersCzech : kTooManyFolders) + std::to_string(operands.size())};
  }
  if (!operands.empty()) line.folder = operands[0];
  return line;
}

std::string UsageText(bool czech, HelpLayout layout) {
#ifdef _WIN32
  const char* manual = czech ? kManualOnWindowsCzech : kManualOnWindows;
#else
  const char* manual = czech ? kManualOnLinuxCzech : kManualOnLinux;
#endif
  const char* windowsHelp = kOnWindows ? (czech ? kWindowsHelpCzech : kWindowsHelp) : "";
  const std::string terminal = std::string(czech ? kUsageCzech : kUsage) + windowsHelp +
                               (czech ? kUsageOptionsCzech : kUsageOptions) + manual + "\n";
  return layout == HelpLayout::Box ? ForBox(terminal) : terminal;
}

std::string VersionText() {
  return std::string(kApplicationTitle) + " " FOTOPLET_VERSION_TEXT "\n";
}
