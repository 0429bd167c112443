// The command line: a folder, --help, --version, "--", and what is refused.
#include "hlavni/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "fotoplet_version.h"

namespace {

TEST(CommandLine, Samples) {
  const std::optional<std::string> none;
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
#ifdef _WIN32
      {{"/?"}, CommandLine::Help, none},  // as Windows programs are asked
      {{"-?"}, CommandLine::Help, none},
      {{"/h"}, CommandLine::Help, none},
      {{"/help"}, CommandLine::Help, none},
      {{"/HELP"}, CommandLine::Help, none},
      {{"/H"}, CommandLine::Help, none},
      {{"fotky", "/?"}, CommandLine::Help, "fotky"},
      {{"--", "/?"}, CommandLine::Run, "/?"},
      {{"/x"}, CommandLine::Run, "/x"},  // a folder in the drive's root
      {{"/helpme"}, CommandLine::Run, "/helpme"},
      {{"-?x"}, CommandLine::Wrong, none},
      // Several folders dropped on the program: the first, as a drop on the window.
      {{"C:\\a", "C:\\b"}, CommandLine::Run, "C:\\a"},
      {{"a", "--", "b"}, CommandLine::Run, "a"},
      {{"a", "b", "-x"}, CommandLine::Wrong, none},
#else
      {{"a", "b"}, CommandLine::Wrong, none},
      {{"a", "--", "b"}, CommandLine::Wrong, none},
      {{"/?"}, CommandLine::Run, "/?"},  // a folder "?" at the root
      {{"-?"}, CommandLine::Wrong, none},
      {{"/h"}, CommandLine::Run, "/h"},
      {{"/help"}, CommandLine::Run, "/help"},
#endif
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& argument : c.arguments) shown += " '" + argument + "'";
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.folder, c.folder) << shown;
    EXPECT_EQ(line.error.empty(), c.action != CommandLine::Wrong) << shown;
  }
}

// The error in the language of the help that follows it.
TEST(CommandLine, WhatIsWrongInBothLanguages) {
  const struct {
    std::vector<std::string> arguments;
    bool czech;
    const char* error;
  } cases[] = {
      {{"fotky", "--verze"}, false, "unknown option '--verze'"},
      {{"fotky", "--verze"}, true, "neznámá volba '--verze'"},
#ifndef _WIN32  // on Windows the first of several folders is taken
      {{"a", "b", "c"}, false, "one folder at most, not 3"},
      {{"a", "b", "c"}, true, "nejvýše jedna složka, ne 3"},
#endif
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseCommandLine(c.arguments, c.czech).error, c.error) << c.czech;
  }
}

// The help in each language: the manual page's synopsis, what the runs do with
// low/ and high/, the options, where the manual is.
TEST(CommandLine, UsageInBothLanguages) {
#ifdef _WIN32
  const char* manual[] = {"CTIMNE.txt beside fotoplet.exe", "soubor CTIMNE.txt vedle fotoplet.exe"};
  // Windows' own way of asking, named among the options.
  EXPECT_NE(UsageText(false).find("\n  -h, --help  show this help and exit\n"
                                  "  /?          the same as --help\n  --version   show"),
            std::string::npos);
  EXPECT_NE(UsageText(true).find("\n  /?          totéž co --help\n  --version"),
            std::string::npos);
  EXPECT_NE(UsageText(false, HelpLayout::Box).find("\n/?\tthe same as --help\n--version\t"),
            std::string::npos)
      << UsageText(false, HelpLayout::Box);
#else
  EXPECT_EQ(UsageText(false).find("/?"), std::string::npos);
  const char* manual[] = {"man fotoplet (in Czech: man -L cs fotoplet)",
                          "man -L cs fotoplet (anglicky: man fotoplet)"};
#endif
  struct Case {
    bool czech;
    std::vector<std::string> parts;
  } cases[] = {
      {false,
       {"Usage: fotoplet [--] [FOLDER]\n       fotoplet --help | --version\n", "subfolder low/",
        "in high/ by its name, else by\nthe first 11", "empty\nfolders low/ and high/",
        "  -h, --help  show", "\n  --version   show", "\n  --          end of the options",
        manual[0]}},
      {true,
       {"Použití: fotoplet [--] [SLOŽKA]\n         fotoplet --help | --version\n", "podsložce low/",
        "v high/", "podle názvu, jinak podle\nprvních 11 znaků", "podsložky low/ a high/",
        "  -h, --help  vypíše", "\n  --version   vypíše", "\n  --          konec voleb",
        manual[1]}},
  };
  for (const Case& c : cases) {
    const std::string usage = UsageText(c.czech);
    for (const std::string& part : c.parts) {
      EXPECT_NE(usage.find(part), std::string::npos) << part << " in:\n" << usage;
    }
    EXPECT_EQ(usage.rfind(c.czech ? "Použití: " : "Usage: ", 0), 0u) << usage;
    EXPECT_EQ(usage.back(), '\n');
    EXPECT_EQ(usage.find(c.czech ? "Usage" : "Použití"), std::string::npos) << usage;
  }
  EXPECT_EQ(VersionText(), "Fotoplet " FOTOPLET_VERSION_TEXT "\n");
}

// In a box the help's paragraphs are one line each, for the box to break, and its
// columns are set by tabs, for the box to align in its font: "Usage:" and the two
// lines of the synopsis, each option and what it does. Its words are the terminal's.
TEST(CommandLine, UsageLaidOutForABox) {
  struct Case {
    bool czech;
    std::vector<std::string> lines;  // that the box text holds whole
  } cases[] = {
      {false,
       {"Usage:\tfotoplet [--] [FOLDER]", "\tfotoplet --help | --version",
        "Makes an HTML gallery page of phone photos and their thumbnails, in one window whose "
        "texts are in Czech. The window starts in FOLDER (for a file, in its folder), else in the "
        "current folder.",
        "Options:", "-h, --help\tshow this help and exit", "--version\tshow the version and exit",
        "--\tend of the options: a FOLDER after it may begin with '-'"}},
      {true,
       {"Použití:\tfotoplet [--] [SLOŽKA]", "\tfotoplet --help | --version",
        "Volby:", "-h, --help\tvypíše tuto nápovědu a skončí", "--version\tvypíše verzi a skončí",
        "--\tkonec voleb: SLOŽKA za ním smí začínat znakem „-“"}},
  };
  for (const Case& c : cases) {
    const std::string box = UsageText(c.czech, HelpLayout::Box);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < box.size();) {
      const std::size_t end = box.find('\n', start);
      lines.push_back(box.substr(start, end - start));
      start = end + 1;
    }
    for (const std::string& line : c.lines) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line << " in:\n"
                                                                          << box;
    }
    // Every paragraph of the terminal's help is one line of the box's, with the same
    // words; the box's ends in one "\n" as the terminal's does.
    const std::string terminal = UsageText(c.czech);
    auto words = [](std::string text) {
      std::replace(text.begin(), text.end(), '\n', ' ');
      std::replace(text.begin(), text.end(), '\t', ' ');
      std::string single;
      for (char ch : text) {
        if (ch != ' ' || (!single.empty() && single.back() != ' ')) single += ch;
      }
      return single;
    };
    EXPECT_EQ(words(box), words(terminal));
#ifdef _WIN32
    const int newlines = 13;  // with "/?" among the options
#else
    const int newlines = 12;  // 9 lines, 3 empty
#endif
    EXPECT_EQ(std::count(box.begin(), box.end(), '\n'), newlines) << box;
    EXPECT_EQ(box.substr(box.size() - 2), ".\n");
  }
}

}  // namespace
