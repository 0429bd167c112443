// The POSIX platform layer: names on disk, listing order, the matcher against
// glibc's fnmatch, opening with xdg-open, and writes that fail half-way.
#include <fnmatch.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cwctype>
#include <random>
#include <set>
#include <thread>

#include "gallery/names.h"
#include "gallery/runs.h"
#include "os/cp1250.h"
#include "os/os.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RecordingHost;
using testing_support::TempFolder;
using testing_support::WriteFile;
namespace fs = std::filesystem;

TEST(PosixListing, PlainFilesOnlyInNtfsOrder) {
  TempFolder folder;
  for (const char* name : {"b.jpg", "_x.jpg", "A.JPG", "a2.jpg", "Čáp.jpg", "Zebra.jpg", "cz.jpg",
                           "notes.txt", ".hidden.jpg"}) {
    WriteFile(folder.path(), name);
  }
  fs::create_directory(folder.path() / "folder.jpg");
  fs::create_symlink("b.jpg", folder.path() / "link-to-file.jpg");
  fs::create_symlink("folder.jpg", folder.path() / "link-to-folder.jpg");
  fs::create_symlink("nowhere.jpg", folder.path() / "dangling.jpg");

  EXPECT_EQ(os::ListPlainFiles(folder.text()),
            (std::vector<std::string>{"A.JPG", "a2.jpg", "b.jpg", "cz.jpg", "link-to-file.jpg",
                                      "notes.txt", "Zebra.jpg", "_x.jpg", "\xC8\xE1p.jpg"}));
  EXPECT_EQ(DirectorySearch(folder.text(), "*.jpg"),
            (std::vector<std::string>{"A.JPG", "a2.jpg", "b.jpg", "cz.jpg", "link-to-file.jpg",
                                      "Zebra.jpg", "_x.jpg", "\xC8\xE1p.jpg"}));
  EXPECT_EQ(DirectorySearch(folder.text(), "\xE8*"),  // "č*" finds "Čáp.jpg"
            std::vector<std::string>{"\xC8\xE1p.jpg"});
  EXPECT_TRUE(os::ListPlainFiles(folder.text() + "/missing").empty());
  EXPECT_TRUE(os::ListPlainFiles(folder.text() + "/notes.txt").empty());
}

// Long names that agree in their first 16 letters, differ only in letter case, or
// begin one another: in the order of their upper-cased letters, ties by their bytes.
TEST(PosixListing, LongAndCaseOnlyDifferentNamesInNtfsOrder) {
  auto listsBefore = [](const std::string& a, const std::string& b) {
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
      const unsigned char ra = cp1250::OrderRank(static_cast<unsigned char>(a[i]));
      const unsigned char rb = cp1250::OrderRank(static_cast<unsigned char>(b[i]));
      if (ra != rb) return ra < rb;
    }
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  };
  std::mt19937 random(16);
  const std::vector<std::string> letters = {"a", "A", "b", "č", "Č", "_"};  // UTF-8, as on disk
  TempFolder folder;
  std::set<std::string> written;
  for (int i = 0; i < 300; ++i) {
    std::string name = "S55000000000000";
    for (size_t k = 0, length = 1 + random() % 5; k < length; ++k) {
      name += letters[random() % letters.size()];
    }
    if (written.insert(name).second) WriteFile(folder.path(), name);
  }
  const std::vector<std::string> names = os::ListPlainFiles(folder.text());
  EXPECT_EQ(names.size(), written.size());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), listsBefore));
}

TEST(PosixListing, CzechNamesRoundTripThroughTheDisk) {
  TempFolder folder;
  const std::string czech = "Žluťoučký kůň.jpg";  // UTF-8, as on disk
  WriteFile(folder.path(), czech);
  WriteFile(folder.path(), "日本.jpg");  // no Windows-1250 form
  const std::vector<std::string> names = os::ListPlainFiles(folder.text());
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "??.jpg");
  EXPECT_EQ(names[1], "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2.jpg");
  EXPECT_EQ(os::SystemToUtf8(names[1]), czech);
  EXPECT_EQ(os::Utf8ToSystem("a\xFFz"), "a?z");  // not UTF-8 at all

  // A page named in Windows-1250 lands on disk under its UTF-8 name.
  TempFolder here(true);
  GallerySettings settings;
  settings.fileName = "v\xFDlet.htm";
  settings.openWhenDone = false;
  RecordingHost host;
  MakeGalleryLowHigh(settings, host);
  EXPECT_TRUE(fs::exists(fs::u8path("výlet.htm")));
  EXPECT_EQ(os::CurrentDirectory(), os::Utf8ToSystem(fs::current_path().string()));
}

// The letter-case table agrees with glibc's Unicode data for every byte.
TEST(PosixListing, LetterCaseTableAgreesWithGlibc) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1250");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 0; b < 256; ++b) {
    char in[1] = {static_cast<char>(b)};
    char32_t code = 0;
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(&code);
    size_t inLeft = 1, outLeft = sizeof code;
    bool defined = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
    EXPECT_EQ(cp1250::ToUnicode(static_cast<unsigned char>(b)), defined ? code : 0) << b;
    if (!defined) continue;
    // The upper case per glibc, as a Windows-1250 byte; the byte itself when it has none.
    const char32_t upper = static_cast<char32_t>(std::towupper(static_cast<wint_t>(code)));
    int expected = b;
    for (int u = 0; u < 256; ++u) {
      if (cp1250::ToUnicode(static_cast<unsigned char>(u)) == upper) {
        expected = u;
        break;
      }
    }
    EXPECT_EQ(cp1250::Upper(static_cast<unsigned char>(b)), expected) << b;
  }
  iconv_close(cd);
  std::setlocale(LC_CTYPE, "C");
}

// The matcher against fnmatch(FNM_CASEFOLD) on ASCII names and star patterns.
TEST(PosixListing, MatcherAgreesWithFnmatch) {
  std::mt19937 random(7);
  const std::string letters = "aAbBc.*";
  auto make = [&](bool pattern) {
    std::string text;
    size_t length = random() % 9;
    for (size_t i = 0; i < length; ++i) {
      char c = letters[random() % (letters.size() - (pattern ? 0 : 1))];
      text += c;
    }
    return text;
  };
  for (int i = 0; i < 200000; ++i) {
    const std::string pattern = make(true), name = make(false);
    bool expected = fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
    ASSERT_EQ(WildcardMatch(pattern, name), expected) << pattern << " ~ " << name;
  }
}

// xdg-open is started with the page as its one argument, a leading "-" defused.
TEST(PosixOpen, StartsXdgOpenWithThePath) {
  TempFolder tools;
  const fs::path record = tools.path() / "record";
  {
    std::ofstream script(tools.path() / "xdg-open");
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" >> '" << record.string() << ".tmp'\n"
           << "mv '" << record.string() << ".tmp' '" << record.string() << "'\n";
  }
  fs::permissions(tools.path() / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = getenv("PATH");
  setenv("PATH", (tools.text() + ":" + oldPath).c_str(), 1);
  struct Case {
    std::string path, expected;
  };
  for (const Case& c : {Case{"-x.htm", "1|./-x.htm|"}, Case{"v\xFDlet.htm", "1|výlet.htm|"},
                        Case{"/tmp/a b.htm", "1|/tmp/a b.htm|"}}) {
    fs::remove(record);
    os::OpenWithDefaultProgram(c.path);
    for (int i = 0; i < 500 && !fs::exists(record); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ReadFile(record), c.expected);
  }
  setenv("PATH", oldPath.c_str(), 1);
  os::OpenWithDefaultProgram("nothing.htm");  // no xdg-open anywhere near: silent
}

// A write that fails after the head was written: the run reports the page as
// not written and opens nothing. Run in a child under a small file-size limit.
TEST(PosixWrites, FailureAfterTheHeadIsReported) {
  TempFolder here(true);
  for (int i = 0; i < 200; ++i) WriteFile("low", "picture_number_" + std::to_string(i) + ".jpg");
  for (bool lowHigh : {true, false}) {
    const fs::path report = here.path() / "report";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      struct rlimit limit = {2000, 2000};
      setrlimit(RLIMIT_FSIZE, &limit);
      RecordingHost host;
      GallerySettings settings;
      if (lowHigh) {
        MakeGalleryLowHigh(settings, host);
      } else {
        MakeGalleryHighLow(settings, (here.path() / "low").string(), "high", host);
      }
      {
        std::ofstream out(report, std::ios::binary);
        for (const std::string& message : host.messages) out << message << '|';
        out << host.opened.size();
      }
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const std::string cannot = "Chyba!\nNelze zapsat do souboru(vytvo\xF8it soubor) ";
    EXPECT_EQ(ReadFile(report), lowHigh
                                    ? cannot + "index.htm|nejde|0"
                                    : cannot + (here.path() / "low" / "index.htm").string() + "|0");
    fs::remove(report);
  }
}

}  // namespace
