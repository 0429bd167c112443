#include "hlavni/command_line.h"

#include <algorithm>
#include <cstddef>

#include "fotoplet_version.h"
#include "hlavni/texts.h"
#include "text/sentence.h"
#include "text/utf8.h"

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

// The help for a terminal: a synopsis row's text in the column after its first
// label, an option's indented by two after the widest option and two spaces, a
// paragraph as broken into lines.
std::string ForTerminal(const std::vector<HelpRow>& rows) {
  std::size_t synopsis = 0, options = 0;
  for (const HelpRow& row : rows) {
    if (row.kind == HelpRow::kSynopsis && synopsis == 0) synopsis = text::CharCount(row.label) + 1;
    if (row.kind == HelpRow::kOption) options = std::max(options, text::CharCount(row.label));
  }
  auto padded = [](const char* label, std::size_t width) {
    const std::size_t length = text::CharCount(label);
    return label + std::string(width > length ? width - length : 0, ' ');
  };
  std::string terminal;
  for (const HelpRow& row : rows) {
    if (row.kind == HelpRow::kSynopsis) terminal += padded(row.label, synopsis);
    if (row.kind == HelpRow::kOption) terminal += "  " + padded(row.label, options + 2);
    terminal += row.text;
    terminal += '\n';
  }
  return terminal;
}

// The help for a message box, which breaks the lines itself and aligns tab columns
// in its own font: each paragraph on one line, a tab after a synopsis row's label
// and after an option.
std::string ForBox(const std::vector<HelpRow>& rows) {
  std::string box;
  for (const HelpRow& row : rows) {
    if (row.kind == HelpRow::kSynopsis || row.kind == HelpRow::kOption) {
      box += row.label;
      box += '\t';
    }
    std::string text = row.text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    box += text + '\n';
  }
  return box;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, bool czech) {
  const UserTexts& texts = TextsIn(czech);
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
      return {CommandLine::Wrong, std::nullopt, text::Fill(texts.unknownOption, {argument})};
    } else {
      operands.push_back(argument);  // "-" alone is a name, as it is to other programs
    }
  }
  if (operands.size() > 1 && !kOnWindows) {
    return {CommandLine::Wrong, std::nullopt,
            text::Fill(texts.tooManyFolders, {std::to_string(operands.size())})};
  }
  if (!operands.empty()) line.folder = operands[0];
  return line;
}

std::string UsageText(bool czech, HelpLayout layout) {
  const UserTexts& texts = TextsIn(czech);
  std::vector<HelpRow> rows(texts.help, texts.help + texts.helpRows);
  if (kOnWindows) {  // "/?" right after the help's own option
    const auto help = std::find_if(rows.begin(), rows.end(),
                                   [](const HelpRow& row) { return row.kind == HelpRow::kOption; });
    rows.insert(help + 1, {HelpRow::kOption, "/?", texts.windowsHelp});
  }
#ifdef _WIN32
  rows.push_back({HelpRow::kProse, "", texts.manualOnWindows});
#else
  rows.push_back({HelpRow::kProse, "", texts.manualOnLinux});
#endif
  return layout == HelpLayout::Box ? ForBox(rows) : ForTerminal(rows);
}

std::string VersionText() {
  return std::string(kApplicationTitle) + " " FOTOPLET_VERSION_TEXT "\n";
}
