// The command line: a folder, --help, --version, "--", and what is refused.
#include "hlavni/command_line.h"

#include <gtest/gtest.h>

#include "fotoplet_version.h"

namespace {

TEST(CommandLine, Samples) {
  const std::optional<std::string> none;
  // The rows fix where parsing stops and what survives. Help or version wins at once and keeps a
  // folder read before it, while a refused line reports no folder even when one came first. After
  // "--" an argument is a folder whatever it starts with, yet one folder stays the limit for the
  // whole line, so "a", "--", "b" is refused.
  struct Case {
    std::vector<std::string> arguments;
    CommandLine::Action action;
    std::optional<std::string> folder;
  } cases[] = {
      {{}, CommandLine::Run, none},
      {{"/home/jana/Obrázky"}, CommandLine::Run, "/home/jana/Obrázky"},
      {{"fotky"}, CommandLine::Run, "fotky"},
      {{"-"}, CommandLine::Run, "-"},  // a name, as to other programs
      {{"--", "-x"}, CommandLine::Run, "-x"},
      {{"--", "--help"}, CommandLine::Run, "--help"},
      {{"--", "--"}, CommandLine::Run, "--"},
      {{"--"}, CommandLine::Run, none},
      {{"--help"}, CommandLine::Help, none},
      {{"-h"}, CommandLine::Help, none},
      {{"--version"}, CommandLine::Version, none},
      {{"--version", "--help"}, CommandLine::Version, none},  // the first one asked for
      {{"fotky", "--help"}, CommandLine::Help, "fotky"},
      {{"-x"}, CommandLine::Wrong, none},
      {{"--verze"}, CommandLine::Wrong, none},
      {{"--help=all"}, CommandLine::Wrong, none},
      {{"fotky", "-x"}, CommandLine::Wrong, none},
      {{"a", "b"}, CommandLine::Wrong, none},
      {{"a", "--", "b"}, CommandLine::Wrong, none},
  };
  for (const Case& c : cases) {
    // The quoted arguments tell which row failed, since all rows share the same checks.
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " '" + argument + "'";
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.folder, c.folder) << shown;
    // An error text must be there exactly when the line is refused.
    EXPECT_EQ(line.error.empty(), c.action != CommandLine::Wrong) << shown;
  }
}

TEST(CommandLine, AnUnknownOptionIsNamed) {
  EXPECT_EQ(ParseCommandLine({"fotky", "--verze"}).error, "unknown option '--verze'");
}

TEST(CommandLine, UsageAndVersion) {
  const std::string usage = UsageText();
  // The line break and the spaces around the last part make it match the entry for "--" itself,
  // not the start of "--help".
  for (const char* part : {"Usage: fotoplet [FOLDER]\n", "--help", "--version", "\n  --  "}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
#ifdef _WIN32
  EXPECT_NE(usage.find("CTIMNE.txt"), std::string::npos);
#else
  EXPECT_NE(usage.find("man fotoplet"), std::string::npos);
#endif
  EXPECT_EQ(usage.back(), '\n');
  // The version macro must be a string literal, as it is joined to its neighbours at compile time.
  EXPECT_EQ(VersionText(), "Fotoplet " FOTOPLET_VERSION_TEXT "\n");
}

}  // namespace
