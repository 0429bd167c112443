// The POSIX platform layer: names on disk, listing order, letter case and the
// matcher against glibc, opening with xdg-open, what the page file refuses, and
// writes that fail half-way.
#include <fcntl.h>
#include <fnmatch.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cwctype>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "gallery/page_writer.h"
#include "gallery/runs.h"
#include "os/listing_order.h"
#include "os/os.h"
#include "test_support.h"
#include "text/cp1250.h"
#include "text/utf8.h"
#include "wildcard_search.h"

namespace {

using testing_support::Everything;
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
                                      "notes.txt", "Zebra.jpg", "_x.jpg", "Čáp.jpg"}));
  EXPECT_EQ(DirectorySearch(folder.text(), "*.jpg"),
            (std::vector<std::string>{"A.JPG", "a2.jpg", "b.jpg", "cz.jpg", "link-to-file.jpg",
                                      "Zebra.jpg", "_x.jpg", "Čáp.jpg"}));
  EXPECT_EQ(DirectorySearch(folder.text(), "č*"), std::vector<std::string>{"Čáp.jpg"});
  EXPECT_TRUE(os::ListPlainFiles(folder.text() + "/missing").empty());
  EXPECT_TRUE(os::ListPlainFiles(folder.text() + "/notes.txt").empty());
}

// Whether name `a` lists before `b`: in listing order (checked against its
// definition in memory), ties by their bytes.
bool ListsBefore(const std::string& a, const std::string& b) {
  const int order = os::CompareInListingOrder(a, b, SIZE_MAX);
  return order != 0 ? order < 0 : a < b;
}

// Long names that agree in their first 16 letters, differ only in letter case, or
// begin one another: in the order of their upper-cased code points (an invalid
// byte after them all), ties by their bytes.
TEST(PosixListing, LongAndCaseOnlyDifferentNamesInNtfsOrder) {
  std::mt19937 random(16);
  const std::vector<std::string> letters = {"a", "A", "b",    "č",    "Č",    "_", "ж",
                                            "Ж", "😀", "\xFF", "\xE9", "\xC3", "é"};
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
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), ListsBefore));
}

TEST(PosixListing, NamesAreTheBytesOnDisk) {
  TempFolder folder;
  const std::vector<std::string> names = {"Žluťoučký kůň.jpg", "crème.jpg", "Дача лето.jpg",
                                          "0ab_😀.jpg",         "0ab_?.jpg", "bad\xFF\xE9.jpg"};
  for (const std::string& name : names) WriteFile(folder.path(), name);
  std::vector<std::string> listed = os::ListPlainFiles(folder.text());
  std::sort(listed.begin(), listed.end());
  std::vector<std::string> expected = names;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);  // nothing converted, nothing lost: every name still opens
  for (const std::string& name : listed) {
    EXPECT_TRUE(fs::exists(folder.path() / name)) << name;
  }

  // A page and a folder named in UTF-8 land on disk under that name; the current
  // directory comes back as it is.
  TempFolder here(true);
  GallerySettings settings;
  settings.fileName = "výlet 😀.htm";
  settings.openWhenDone = false;
  RecordingHost host;
  MakeGalleryLowHigh(settings, host);
  EXPECT_TRUE(fs::exists("výlet 😀.htm"));
  EXPECT_TRUE(os::CreateFolder("søren\xFF"));
  EXPECT_TRUE(os::ChangeCurrentDirectory("søren\xFF"));
  EXPECT_EQ(os::CurrentDirectory(), fs::current_path().string());
  EXPECT_EQ(os::CurrentDirectory(), here.text() + "/søren\xFF");
}

// The letter-case table and the code page agree with glibc's Unicode data.
TEST(PosixListing, LetterCaseAndCodePageAgreeWithGlibc) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;  // surrogates are no characters
    ASSERT_EQ(text::Upper(c), static_cast<char32_t>(std::towupper(static_cast<wint_t>(c))))
        << std::hex << c;
  }
  std::setlocale(LC_CTYPE, "C");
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
  }
  iconv_close(cd);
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

// xdg-open is started with the page as its one argument; a relative one has "./"
// before it, so that neither a leading "-" nor letters and a colon (which xdg-open
// takes for an address) change what it does.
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
  for (const Case& c :
       {Case{"-x.htm", "1|./-x.htm|"}, Case{"výlet.htm", "1|./výlet.htm|"},
        Case{"leto:2024.htm", "1|./leto:2024.htm|"}, Case{"http:x.htm", "1|./http:x.htm|"},
        Case{"fotky/léto:1.htm", "1|./fotky/léto:1.htm|"}, Case{"/tmp/a b.htm", "1|/tmp/a b.htm|"},
        Case{"/tmp/leto:2024.htm", "1|/tmp/leto:2024.htm|"}}) {
    fs::remove(record);
    const std::optional<os::Opener> opener = os::OpenWithDefaultProgram(c.path);
    ASSERT_TRUE(opener.has_value()) << c.path;
    for (int i = 0; i < 500 && !fs::exists(record); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ReadFile(record), c.expected);
    while (os::CheckOpener(*opener) == os::OpenerState::Running) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  setenv("PATH", oldPath.c_str(), 1);
}

// How the opener ends is told: it cannot be started (no xdg-open on the path, or
// one that cannot be run), or it ends well or with an error (a signal included);
// told, it is reaped, so that no zombie is left.
TEST(PosixOpen, TellsHowTheOpenerEnded) {
  TempFolder tools;
  const std::string oldPath = getenv("PATH");
  struct Case {
    const char* script;  // the body of xdg-open; nullptr: none on the path
    std::optional<os::OpenerState> state;
  } cases[] = {
      {nullptr, std::nullopt},
      {"exit 0", os::OpenerState::Succeeded},
      {"/bin/sleep 0.3; exit 0", os::OpenerState::Succeeded},  // the path holds no other tool
      {"exit 1", os::OpenerState::Failed},
      {"exit 4", os::OpenerState::Failed},  // xdg-open's "no program for it"
      {"kill -KILL $$", os::OpenerState::Failed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script ? c.script : "no xdg-open");
    fs::remove(tools.path() / "xdg-open");
    if (c.script != nullptr) {
      std::ofstream(tools.path() / "xdg-open") << "#!/bin/sh\n" << c.script << "\n";
      fs::permissions(tools.path() / "xdg-open", fs::perms::owner_all);
    }
    setenv("PATH", tools.text().c_str(), 1);  // nothing else: no xdg-open of the system
    const std::optional<os::Opener> opener = os::OpenWithDefaultProgram("index.htm");
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_EQ(opener.has_value(), c.state.has_value());
    if (!opener) continue;
    os::OpenerState state = os::CheckOpener(*opener);
    for (int i = 0; i < 1000 && state == os::OpenerState::Running; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      state = os::CheckOpener(*opener);
    }
    EXPECT_EQ(state, *c.state);
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);  // reaped: no child is left
    EXPECT_EQ(errno, ECHILD);
  }
  // A file named xdg-open that may not be run is no opener either.
  std::ofstream(tools.path() / "xdg-open") << "#!/bin/sh\nexit 0\n";
  fs::permissions(tools.path() / "xdg-open", fs::perms::owner_read | fs::perms::owner_write);
  setenv("PATH", tools.text().c_str(), 1);
  const std::optional<os::Opener> opener = os::OpenWithDefaultProgram("index.htm");
  setenv("PATH", oldPath.c_str(), 1);
  EXPECT_FALSE(opener.has_value());
}

// An xdg-open of `body`, on a path that holds nothing else, started to open
// "index.htm".
std::optional<os::Opener> OpenWith(const TempFolder& tools, const std::string& body) {
  std::ofstream(tools.path() / "xdg-open") << "#!/bin/sh\n" << body << "\n";
  fs::permissions(tools.path() / "xdg-open", fs::perms::owner_all);
  const std::string oldPath = getenv("PATH");
  setenv("PATH", tools.text().c_str(), 1);
  const std::optional<os::Opener> opener = os::OpenWithDefaultProgram("index.htm");
  setenv("PATH", oldPath.c_str(), 1);
  return opener;
}

// Whether the opener's descriptor becomes readable within `limit`, as a window's
// event loop would see it.
bool EndsWithin(os::Opener opener, std::chrono::milliseconds limit) {
  pollfd watched = {static_cast<int>(opener), POLLIN, 0};
  return poll(&watched, 1, static_cast<int>(limit.count())) == 1;
}

// The opener's end is seen when it happens, its state known at once: an opener
// that fails after a while is readable then, and not before. It starts with the
// signals this process ignores back to their defaults.
TEST(PosixOpen, EndIsSeenWhenItHappens) {
  TempFolder tools;
  const auto started = std::chrono::steady_clock::now();
  const std::optional<os::Opener> opener =
      OpenWith(tools, "/bin/sleep 0.3; /bin/grep SigIgn /proc/$$/status > '" + tools.text() +
                          "/ignored'; exit 3");
  ASSERT_TRUE(opener.has_value());
  ASSERT_NE(*opener, os::kNoOpener);
  EXPECT_FALSE(EndsWithin(*opener, std::chrono::milliseconds(100)));
  EXPECT_EQ(os::CheckOpener(*opener), os::OpenerState::Running);
  ASSERT_TRUE(EndsWithin(*opener, std::chrono::seconds(10)));
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
  EXPECT_EQ(os::CheckOpener(*opener), os::OpenerState::Failed);
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  // SigIgn is a mask in hexadecimal: bit n - 1 for signal n.
  const std::string line = ReadFile(tools.path() / "ignored");
  const unsigned long long ignored = std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
  for (int signal : {SIGPIPE, SIGXFSZ, SIGCHLD}) {
    EXPECT_EQ(ignored & (1ull << (signal - 1)), 0u) << "signal " << signal;
  }
}

// Started by a launcher that ignores SIGCHLD, the program sets it back at start-up,
// so that an opener's end is told; where it is still ignored, the system reaps the
// opener, and one whose end cannot be learnt has not failed.
TEST(PosixOpen, ChildSignalIgnoredByTheLauncher) {
  TempFolder tools;
  signal(SIGCHLD, SIG_IGN);
  const std::optional<os::Opener> unlearnt = OpenWith(tools, "exit 1");
  ASSERT_TRUE(unlearnt.has_value());
  ASSERT_TRUE(EndsWithin(*unlearnt, std::chrono::seconds(10)));
  EXPECT_EQ(os::CheckOpener(*unlearnt), os::OpenerState::Succeeded);

  os::PrepareProcess();
  struct sigaction now = {};
  sigaction(SIGCHLD, nullptr, &now);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  for (const auto& [body, state] : {std::pair{"exit 1", os::OpenerState::Failed},
                                    std::pair{"exit 0", os::OpenerState::Succeeded}}) {
    const std::optional<os::Opener> opener = OpenWith(tools, body);
    ASSERT_TRUE(opener.has_value());
    ASSERT_TRUE(EndsWithin(*opener, std::chrono::seconds(10)));
    EXPECT_EQ(os::CheckOpener(*opener), state) << body;
  }
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

// Paths longer than PATH_MAX, absolute and relative, with doubled separators and a
// trailing one: folders are made, listed and entered, and the page file is written.
TEST(PosixPaths, LongerThanPathMax) {
  TempFolder here(true);
  const std::string deep = testing_support::MakeDeepFolder(here.path(), PATH_MAX + 300);
  ASSERT_GT(deep.size(), static_cast<size_t>(PATH_MAX) + 300);
  std::string relative = deep.substr(here.text().size() + 1), doubled;
  for (char c : relative) doubled += c == '/' ? std::string("//") : std::string(1, c);
  for (const std::string& path : {deep, relative, doubled, deep + "/"}) {
    SCOPED_TRACE(path.substr(0, 40) + "... " + std::to_string(path.size()) + " bytes");
    EXPECT_TRUE(os::CreateFolder(path + "/sub"));
    EXPECT_FALSE(os::CreateFolder(path + "/sub"));  // there already
    os::PageFile page;
    ASSERT_TRUE(page.Create(path + "/page.htm"));
    EXPECT_TRUE(page.Write("a\n", 2));
    EXPECT_TRUE(page.Commit());
    EXPECT_EQ(os::ListSubfolders(path), std::vector<std::string>{"sub"});
    EXPECT_EQ(os::ListPlainFiles(path), std::vector<std::string>{"page.htm"});
    EXPECT_EQ(DirectorySearch(path, "*.HTM"), std::vector<std::string>{"page.htm"});
    ASSERT_TRUE(os::ChangeCurrentDirectory(path + "/sub"));
    EXPECT_EQ(os::CurrentDirectory(), deep + "/sub");
    EXPECT_EQ(ReadFile("../page.htm"), "a\r\n");
    ASSERT_TRUE(os::ChangeCurrentDirectory(".."));
    EXPECT_TRUE(fs::remove("sub") && fs::remove("page.htm"));  // for the next path
    ASSERT_TRUE(os::ChangeCurrentDirectory(here.text()));
  }
  // A folder missing on the way: everything fails, as for a short path.
  const std::string missing = here.text() + "/missing/" + relative;
  os::PageFile page;
  EXPECT_FALSE(page.Create(missing + "/page.htm"));
  EXPECT_FALSE(os::CreateFolder(missing + "/sub"));
  EXPECT_FALSE(os::ChangeCurrentDirectory(missing));
  EXPECT_TRUE(os::ListSubfolders(missing).empty());
  os::NameList none;
  EXPECT_TRUE(os::ListPlainFiles(missing, none)) << "a missing folder is no unreadable one";
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(os::CurrentDirectory(), here.text());
}

// A write that fails after the head was written: the run reports the page as
// not written and opens nothing. Run in a child under a small file-size limit.
TEST(PosixWrites, FailureAfterTheHeadIsReported) {
  TempFolder here(true);
  for (int i = 0; i < 200; ++i) WriteFile("low", "picture_number_" + std::to_string(i) + ".jpg");
  const std::string old = "<html>the page as it was</html>";
  WriteFile(".", "index.htm", old);
  for (bool lowHigh : {true, false}) {
    WriteFile("low", "index.htm", old);
    const fs::path report = here.path() / "report";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      os::PrepareProcess();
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
    const std::string cannot = "Chyba!\nNelze zapsat do souboru(vytvořit soubor) ";
    EXPECT_EQ(ReadFile(report), lowHigh
                                    ? cannot + "index.htm|nejde|0"
                                    : cannot + (here.path() / "low" / "index.htm").string() + "|0");
    fs::remove(report);
    EXPECT_EQ(ReadFile(lowHigh ? "index.htm" : "low/index.htm"), old);  // kept byte for byte
    EXPECT_FALSE(fs::exists("low/low")) << "folders made for a page not written";
  }
}

// A '*' or '?' in a name is an ordinary character: a thumbnail pairs only with a
// picture that shares its eleven characters, and a folder full of stars stays fast.
TEST(PosixRuns, StarsAndQuestionMarksInNamesAreCharacters) {
  TempFolder here(true);
  WriteFile("low", "a*b_0000001.jpg");
  WriteFile("low", "a?b_0000001.jpg");
  WriteFile("high", "aXXb_0000001 wrong.jpg");  // what a wildcard "a*b_0000001" would find
  WriteFile("high", "axb_0000001 wrong.jpg");
  WriteFile("high", "A?B_0000001 ok.jpg");
  WriteFile("high", "a*b_0000001 ok.jpg");
  RecordingHost host;
  GallerySettings settings;
  settings.openWhenDone = false;
  MakeGalleryLowHigh(settings, host);
  const std::string page = ReadFile("index.htm");
  EXPECT_NE(page.find("<a href=\"high/a*b_0000001 ok.jpg\"> <img src=\"low/a*b_0000001.jpg\" "
                      "alt=\"a*b_0000001.jpgok\"></a>"),
            std::string::npos);
  EXPECT_NE(page.find("<a href=\"high/A%3FB_0000001 ok.jpg\"> <img src=\"low/a%3Fb_0000001.jpg\" "
                      "alt=\"a?b_0000001.jpgok\"></a>"),
            std::string::npos);
}

// Whatever lies under the page's name that is not a regular file is refused at
// once: a FIFO with or without a reader, a device, a folder. Each run happens in a
// child that an alarm ends, so that a hang fails the test instead of stopping it.
TEST(PosixWrites, OnlyARegularFileBecomesThePage) {
  TempFolder here(true);
  ASSERT_EQ(mkfifo("lonely.htm", 0666), 0);
  ASSERT_EQ(mkfifo("read.htm", 0666), 0);
  fs::create_symlink("/dev/null", "device.htm");
  fs::create_directory("folder.htm");
  for (const char* name : {"lonely.htm", "read.htm", "device.htm", "folder.htm"}) {
    const fs::path report = here.path() / "report";
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      alarm(10);
      os::PrepareProcess();
      // A reader that goes away at once: what a writer could do would end in SIGPIPE.
      const int reader = open("read.htm", O_RDONLY | O_NONBLOCK);
      RecordingHost host;
      GallerySettings settings;
      settings.fileName = name;
      MakeGalleryLowHigh(settings, host);
      if (reader >= 0) close(reader);
      std::ofstream out(report, std::ios::binary);
      for (const std::string& message : host.messages) out << message << '|';
      out << host.opened.size();
      out.close();
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << name << ": ended by signal " << WTERMSIG(status);
    EXPECT_EQ(ReadFile(report),
              "Chyba!\nNelze zapsat do souboru(vytvořit soubor) " + std::string(name) + "|nejde|0");
    fs::remove(report);
  }
  struct stat info;
  ASSERT_EQ(stat("/dev/null", &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));  // untouched

  // An existing regular file, and a link to one, are still overwritten.
  testing_support::WriteFile(here.path(), "old.htm", std::string(100000, 'x'));
  fs::create_symlink("old.htm", "link.htm");
  for (const char* name : {"old.htm", "link.htm"}) {
    GalleryPageWriter writer;
    ASSERT_TRUE(writer.BeginPage(name, GallerySettings())) << name;
    EXPECT_TRUE(writer.EndPage());
    EXPECT_LT(fs::file_size("old.htm"), 2000u) << name;
  }
}

// The messages' locale decides: LC_ALL over LC_MESSAGES over LANG, the first that is
// set and not empty; only "cs", alone or before "_", "." or "@", is Czech.
TEST(PosixLanguage, CzechAsTheMessagesLocaleSays) {
  const char* variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved;
  for (const char* variable : variables) {
    const char* value = getenv(variable);
    saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
  }
  const char* unset = nullptr;
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    bool czech;
  } cases[] = {
      {unset, unset, "cs_CZ.UTF-8", true},
      {unset, unset, "cs_CZ", true},
      {unset, unset, "cs", true},
      {unset, unset, "cs_CZ.ISO-8859-2@euro", true},
      {unset, unset, "cs.UTF-8", true},
      {unset, unset, "en_US.UTF-8", false},
      {unset, unset, "C", false},
      {unset, unset, "C.UTF-8", false},
      {unset, unset, "POSIX", false},
      {unset, unset, "csb_PL.UTF-8", false},  // Kashubian
      {unset, unset, "sk_SK.UTF-8", false},
      {unset, unset, "CS_CZ.UTF-8", false},  // locale names are case-sensitive
      {unset, unset, unset, false},
      {unset, unset, "", false},
      {unset, "cs_CZ.UTF-8", "en_US.UTF-8", true},
      {unset, "en_US.UTF-8", "cs_CZ.UTF-8", false},
      {"cs_CZ.UTF-8", "en_US.UTF-8", "en_US.UTF-8", true},
      {"en_US.UTF-8", "cs_CZ.UTF-8", "cs_CZ.UTF-8", false},
      {"C", unset, "cs_CZ.UTF-8", false},
      {"", "", "cs_CZ.UTF-8", true},  // empty counts as unset
      {"", "en_GB.UTF-8", "cs_CZ.UTF-8", false},
  };
  for (const Case& c : cases) {
    const char* values[] = {c.all, c.messages, c.lang};
    std::string shown;
    for (int i = 0; i < 3; ++i) {
      if (values[i]) {
        setenv(variables[i], values[i], 1);
        shown += std::string(" ") + variables[i] + "='" + values[i] + "'";
      } else {
        unsetenv(variables[i]);
      }
    }
    EXPECT_EQ(os::UserLanguageIsCzech(), c.czech) << shown;
  }
  for (int i = 0; i < 3; ++i) {
    if (saved[i]) {
      setenv(variables[i], saved[i]->c_str(), 1);
    } else {
      unsetenv(variables[i]);
    }
  }
}

using testing_support::AsUser;
using testing_support::AsUserBoundByPermissions;

// Every folder a run reads is read, or the run fails with a message naming the
// folder and the page, and the old page stays (nor does the high-to-low run make
// its folders): a thumbnail, photo or partner folder that is there but may not be
// read, or is a loop of links. The listing tells such a folder from one that is
// not there, which lists nothing, as a file under its name does.
TEST(PosixRuns, UnreadableFoldersFailAndKeepThePage) {
  TempFolder here(true);
  fs::permissions(here.path(), fs::perms::all);
  const std::string at = here.text() + "/";
  struct Case {
    const char* what;
    const char* page;             // the old page, in the folder the run writes to
    const char* shut;             // the folder that may not be read ("" none)
    fs::perms shutTo;             // its permissions while the run goes
    std::string highDir, lowDir;  // the high-to-low run's folders, "" for low to high
    std::string folder, shown;    // the folder and the page the message names
  };
  const Case cases[] = {
      {"low to high, low", "a/index.htm", "a/low", fs::perms(0311), "", "", "low", "index.htm"},
      {"low to high, high", "b/index.htm", "b/high", fs::perms(0311), "", "", "high", "index.htm"},
      {"high to low, the thumbnails", "c/photos/index.htm", "c/thumbs", fs::perms(0311),
       at + "c/photos", at + "c/thumbs", at + "c/thumbs", at + "c/photos/index.htm"},
      {"high to low, the photos", "d/photos/index.htm", "d/photos", fs::perms(0333),
       at + "d/photos", at + "d/thumbs", at + "d/photos", at + "d/photos/index.htm"},
      {"high to low, a loop of links for the thumbnails", "e/photos/index.htm", "", fs::perms::all,
       at + "e/photos", at + "e/loop1", at + "e/loop1", at + "e/photos/index.htm"},
      // Names that may be read, entries that may not be examined: a link among them
      // could not be told from a folder.
      {"low to high, low not searchable", "f/index.htm", "f/low", fs::perms(0444), "", "", "low",
       "index.htm"},
      {"low to high, high not searchable", "g/index.htm", "g/high", fs::perms(0444), "", "", "high",
       "index.htm"},
  };
  for (const Case& c : cases) {
    const fs::path folder = fs::path(c.page).parent_path();
    WriteFile(folder, "index.htm", "old");
    fs::permissions(folder, fs::perms::all);
    fs::permissions(c.page, static_cast<fs::perms>(0666));
    for (const char* sub : {"low", "high", "thumbs", "photos"}) {
      const fs::path top = fs::path(c.page).begin()->string();
      WriteFile(top / sub, "IMG_0001.jpg");
      fs::permissions(top / sub, fs::perms::all);
    }
  }
  fs::create_symlink("loop2", "e/loop1");
  fs::create_symlink("loop1", "e/loop2");
  fs::create_symlink("IMG_0001.jpg", "f/low/IMG_0001_link.jpg");
  fs::create_symlink("IMG_0001.jpg", "g/high/IMG_0001_link.jpg");
  // A link in a folder that may be searched, to a picture in one that may not:
  // the link leads nowhere it may go, and is left out as a link to nothing is.
  fs::create_symlink("../g/high/IMG_0001.jpg", "a/high/IMG_0002_blocked.jpg");
  std::map<std::string, std::set<std::string>> before;
  for (const Case& c : cases) {
    before[c.page] = Everything(fs::path(c.page).parent_path());
    if (*c.shut) fs::permissions(c.shut, c.shutTo);
  }

  const bool ran = AsUserBoundByPermissions([&] {
    const struct {
      const char* folder;
      bool read;
      size_t names;
    } listings[] = {{"a/low", false, 0},    {"a/high", true, 1},      {"f/low", false, 0},
                    {"a/missing", true, 0}, {"a/index.htm", true, 0}, {"e/loop1", false, 0}};
    for (const auto& listing : listings) {
      os::NameList names;
      names.Add("left from before");
      EXPECT_EQ(os::ListPlainFiles(listing.folder, names), listing.read) << listing.folder;
      EXPECT_EQ(names.size(), listing.names) << listing.folder;
    }
    for (const Case& c : cases) {
      RecordingHost host;
      if (c.highDir.empty()) {
        ASSERT_TRUE(os::ChangeCurrentDirectory(at + fs::path(c.page).parent_path().string()));
        MakeGalleryLowHigh(GallerySettings(), host);
        ASSERT_TRUE(os::ChangeCurrentDirectory(at));
      } else {
        MakeGalleryHighLow(GallerySettings(), c.highDir, c.lowDir, host);
      }
      EXPECT_EQ(host.messages,
                std::vector<std::string>{"Chyba!\nNelze přečíst složku " + c.folder + ", galerie " +
                                         c.shown + " nebyla vytvořena."})
          << c.what;
      EXPECT_TRUE(host.opened.empty()) << c.what;
      EXPECT_EQ(ReadFile(c.page), "old") << c.what;
    }
  });
  for (const Case& c : cases) {
    if (*c.shut) fs::permissions(c.shut, fs::perms::all);
    EXPECT_EQ(Everything(fs::path(c.page).parent_path()), before[c.page]) << c.what;
  }
  if (!ran) GTEST_SKIP() << "no user whom file permissions bind";
}

// A page that may not be written is refused with the page's message and left as it
// was: a read-only page, and a new page in a read-only folder. A page that may be
// written in a folder that takes no new file is written in place.
TEST(PosixWrites, ReadOnlyPagesAndFoldersAreRefused) {
  TempFolder here(true);
  WriteFile(".", "readonly.htm", "old");
  WriteFile("shut", "index.htm", "old");
  fs::permissions(here.path(), fs::perms::all);
  fs::permissions("readonly.htm", static_cast<fs::perms>(0444));
  fs::permissions("shut/index.htm", static_cast<fs::perms>(0666));
  fs::permissions("shut", static_cast<fs::perms>(0555));
  const bool ran = AsUserBoundByPermissions([&] {
    for (const std::string name : {"readonly.htm", "shut/new.htm"}) {
      GallerySettings settings;
      settings.fileName = name;
      RecordingHost host;
      MakeGalleryLowHigh(settings, host);
      EXPECT_EQ(host.messages,
                (std::vector<std::string>{
                    "Chyba!\nNelze zapsat do souboru(vytvořit soubor) " + name, "nejde"}));
    }
    EXPECT_EQ(ReadFile("readonly.htm"), "old");
    GallerySettings settings;
    settings.fileName = "shut/index.htm";
    settings.openWhenDone = false;
    RecordingHost host;
    MakeGalleryLowHigh(settings, host);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Galerie shut/index.htm vytvorena"});
    EXPECT_EQ(ReadFile("shut/index.htm").rfind("<html>", 0), 0u);
    EXPECT_EQ(Everything("shut"), std::set<std::string>{"index.htm"});
  });
  if (!ran) GTEST_SKIP() << "no user whom file permissions bind";
}

// The ACL of the file at `path`, in the kernel's form; "" for none.
std::string AclOf(const fs::path& path) {
  char acl[1024];
  const ssize_t size = getxattr(path.c_str(), "system.posix_acl_access", acl, sizeof acl);
  return size > 0 ? std::string(acl, static_cast<size_t>(size)) : std::string();
}

// An access ACL in the kernel's form: the owner rw-, user `reader` r--, the group
// r--, the mask r--, others nothing.
std::string AclWithReader(uint32_t reader) {
  std::string acl;
  auto add = [&acl](uint32_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) acl += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  add(2, 4);  // the version
  const uint32_t none = 0xFFFFFFFF;
  const uint32_t entries[][3] = {
      {0x01, 6, none}, {0x02, 4, reader}, {0x04, 4, none}, {0x10, 4, none}, {0x20, 0, none}};
  for (const auto& entry : entries) add(entry[0], 2), add(entry[1], 2), add(entry[2], 4);
  return acl;
}

// The page is replaced as what it was, or else written in place, by users of a
// shared folder: a member of the group that owns another user's page writes it in
// place, and it keeps its owner, group and permissions, so that a third member
// still reads it; a page with another hard link is written in place, which both
// names show; one whose group its writer may give keeps it, and one with an ACL
// keeps that, both replaced. A run that fails after its head (a folder it cannot
// read, a write past the disk's room) leaves the page written in place byte for
// byte, and nothing else is left.
TEST(PosixWrites, PageStaysWhatItWas) {
  TempFolder here;
  const uid_t nobody = 65534, owner = 1, reader = 2;  // "nobody", "daemon", "bin"
  const gid_t users = 100, nogroup = 65534;
  const fs::path shared = here.path() / "shared", links = here.path() / "links",
                 kept = here.path() / "kept", shut = here.path() / "shut";
  fs::permissions(here.path(), static_cast<fs::perms>(0755));
  const std::string old = "<html>the page as it was, by hand</html>\r\n";
  WriteFile(shared, "index.htm", old);
  WriteFile(links, "index.htm", old);
  WriteFile(kept, "group.htm", old);
  WriteFile(kept, "acl.htm", old);
  fs::create_directories(shut);
  fs::create_hard_link(links / "index.htm", links / "other.htm");
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to be several users";
  ASSERT_EQ(chown(shared.c_str(), owner, users), 0);
  fs::permissions(shared, static_cast<fs::perms>(02775));
  ASSERT_EQ(chown((shared / "index.htm").c_str(), owner, users), 0);
  fs::permissions(shared / "index.htm", static_cast<fs::perms>(0660));
  for (const fs::path& path : {links, links / "index.htm", kept, kept / "acl.htm"}) {
    ASSERT_EQ(chown(path.c_str(), nobody, nogroup), 0);
  }
  ASSERT_EQ(chown((kept / "group.htm").c_str(), nobody, users), 0);
  fs::permissions(kept / "group.htm", static_cast<fs::perms>(0640));
  const std::string acl = AclWithReader(reader);
  ASSERT_EQ(
      setxattr((kept / "acl.htm").c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0),
      0);
  fs::permissions(shut, static_cast<fs::perms>(0311));
  struct stat before[4];
  const fs::path pages[] = {shared / "index.htm", links / "index.htm", kept / "group.htm",
                            kept / "acl.htm"};
  for (int i = 0; i < 4; ++i) ASSERT_EQ(stat(pages[i].c_str(), &before[i]), 0);

  auto run = [&](const fs::path& page, const std::string& partners) {
    GallerySettings settings;
    settings.fileName = page.filename().string();
    settings.openWhenDone = false;
    RecordingHost host;
    MakeGalleryHighLow(settings, page.parent_path().string(), partners, host);
    return host.messages;
  };
  ASSERT_TRUE(AsUser(nobody, nogroup, {users}, [&] {
    os::PrepareProcess();
    for (const fs::path& page : {pages[0], pages[1]}) {
      SCOPED_TRACE(page.string());
      // Failed after the head: a folder that cannot be read, a disk without room.
      EXPECT_EQ(run(page, shut.string()).size(), 1u);
      EXPECT_EQ(ReadFile(page), old);
      struct rlimit limit = {static_cast<rlim_t>(old.size() + 100), RLIM_INFINITY};
      setrlimit(RLIMIT_FSIZE, &limit);
      EXPECT_EQ(run(page, here.text()),
                std::vector<std::string>{"Chyba!\nNelze zapsat do souboru(vytvořit soubor) " +
                                         page.string()});
      limit.rlim_cur = RLIM_INFINITY;
      setrlimit(RLIMIT_FSIZE, &limit);
      EXPECT_EQ(ReadFile(page), old);
      EXPECT_EQ(run(page, here.text()),
                std::vector<std::string>{"Galerie " + page.string() + " vytvorena"});
    }
    for (const fs::path& page : {pages[2], pages[3]}) {
      EXPECT_EQ(run(page, here.text()),
                std::vector<std::string>{"Galerie " + page.string() + " vytvorena"});
    }
  }));
  struct stat after[4];
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(pages[i].string());
    ASSERT_EQ(stat(pages[i].c_str(), &after[i]), 0);
    EXPECT_EQ(ReadFile(pages[i]).rfind("<html>\r\n<head>", 0), 0u);
    EXPECT_EQ(after[i].st_uid, before[i].st_uid);
    EXPECT_EQ(after[i].st_gid, before[i].st_gid);
    EXPECT_EQ(after[i].st_mode, before[i].st_mode);
    EXPECT_EQ(after[i].st_ino == before[i].st_ino, i < 2) << "written in place, or replaced";
  }
  EXPECT_EQ(ReadFile(links / "other.htm"), ReadFile(links / "index.htm"));
  EXPECT_EQ(after[1].st_nlink, 2u);
  EXPECT_EQ(AclOf(pages[3]), acl);
  EXPECT_EQ(AclOf(pages[2]), "");
  EXPECT_EQ(Everything(shared), (std::set<std::string>{"high", "index.htm", "low"}));
  EXPECT_EQ(Everything(links), (std::set<std::string>{"high", "index.htm", "low", "other.htm"}));
  EXPECT_EQ(Everything(kept), (std::set<std::string>{"acl.htm", "group.htm", "high", "low"}));
  // Another member of the group reads the page after the run; so does the ACL's reader.
  EXPECT_TRUE(AsUser(reader, reader, {users}, [&] {
    EXPECT_EQ(ReadFile(pages[0]).rfind("<html>", 0), 0u);
    EXPECT_EQ(ReadFile(pages[3]).rfind("<html>", 0), 0u);
  }));
}

// The page put in place keeps the old page's permissions; a page that is a
// symbolic link (or a chain of them, relative or absolute, or one to a file not
// there yet) is written where the link points, and the link stays.
TEST(PosixWrites, ReplacedPageKeepsPermissionsAndLinks) {
  TempFolder here(true);
  WriteFile("sub", "target.htm", "old");
  WriteFile(".", "private.htm", "old");
  fs::permissions("private.htm", static_cast<fs::perms>(0640));
  fs::create_symlink("sub/target.htm", "link.htm");
  fs::create_symlink("link.htm", "chain.htm");
  fs::create_symlink(fs::absolute("sub/target.htm"), "absolute.htm");
  fs::create_symlink("../sub/target.htm", "sub/up.htm");
  fs::create_symlink("sub/new.htm", "dangling.htm");
  const struct {
    const char* page;
    const char* written;
  } cases[] = {
      {"private.htm", "private.htm"},   {"link.htm", "sub/target.htm"},
      {"chain.htm", "sub/target.htm"},  {"absolute.htm", "sub/target.htm"},
      {"sub/up.htm", "sub/target.htm"}, {"dangling.htm", "sub/new.htm"},
  };
  int run = 0;
  for (const auto& c : cases) {
    GallerySettings settings;
    settings.title = "run " + std::to_string(++run);
    GalleryPageWriter writer;
    ASSERT_TRUE(writer.BeginPage(c.page, settings)) << c.page;
    ASSERT_TRUE(writer.EndPage()) << c.page;
    EXPECT_NE(ReadFile(c.written).find("<title>" + settings.title + "</title>"), std::string::npos)
        << c.page;
  }
  EXPECT_EQ(fs::status("private.htm").permissions(), static_cast<fs::perms>(0640));
  for (const char* link : {"link.htm", "chain.htm", "absolute.htm", "sub/up.htm", "dangling.htm"}) {
    EXPECT_TRUE(fs::is_symlink(link)) << link;
  }
  EXPECT_EQ(Everything("sub"), (std::set<std::string>{"new.htm", "target.htm", "up.htm"}));
  EXPECT_EQ(Everything("."), (std::set<std::string>{"absolute.htm", "chain.htm", "dangling.htm",
                                                    "link.htm", "private.htm", "sub"}));
  // A link to a folder, and a loop of links, are no page.
  fs::create_symlink("sub", "folder.htm");
  fs::create_symlink("loop2.htm", "loop1.htm");
  fs::create_symlink("loop1.htm", "loop2.htm");
  for (const char* page : {"folder.htm", "loop1.htm"}) {
    os::PageFile file;
    EXPECT_FALSE(file.Create(page)) << page;
  }
}

}  // namespace
