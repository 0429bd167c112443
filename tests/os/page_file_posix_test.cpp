// The page file on POSIX systems: a write that fails half-way, what is refused as
// the page, and a page replaced with its permissions and links kept.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "gallery/page_writer.h"
#include "gallery/runs.h"
#include "os/os.h"
#include "test_support.h"

namespace {

using testing_support::AsUserBoundByPermissions;
using testing_support::Everything;
using testing_support::ReadFile;
using testing_support::RecordingHost;
using testing_support::TempFolder;
using testing_support::WriteFile;
namespace fs = std::filesystem;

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

// A page that may not be written is refused with the page's message and left as it
// was: a read-only page, and any page in a read-only folder (the new page is made
// beside the old one).
TEST(PosixWrites, ReadOnlyPagesAndFoldersAreRefused) {
  TempFolder here(true);
  WriteFile(".", "readonly.htm", "old");
  WriteFile("shut", "index.htm", "old");
  fs::permissions(here.path(), fs::perms::all);
  fs::permissions("readonly.htm", static_cast<fs::perms>(0444));
  fs::permissions("shut/index.htm", static_cast<fs::perms>(0666));
  fs::permissions("shut", static_cast<fs::perms>(0555));
  const bool ran = AsUserBoundByPermissions([&] {
    for (const std::string name : {"readonly.htm", "shut/index.htm", "shut/new.htm"}) {
      GallerySettings settings;
      settings.fileName = name;
      RecordingHost host;
      MakeGalleryLowHigh(settings, host);
      EXPECT_EQ(host.messages,
                (std::vector<std::string>{
                    "Chyba!\nNelze zapsat do souboru(vytvořit soubor) " + name, "nejde"}));
    }
    EXPECT_EQ(ReadFile("readonly.htm"), "old");
    EXPECT_EQ(ReadFile("shut/index.htm"), "old");
    EXPECT_EQ(Everything("shut"), std::set<std::string>{"index.htm"});
  });
  if (!ran) GTEST_SKIP() << "no user whom file permissions bind";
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
