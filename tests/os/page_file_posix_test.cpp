// The page file on POSIX systems: a write that fails half-way, what is refused as
// the page, and a page replaced with its permissions and links kept.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "gallery/page_writer.h"
#include "gallery/runs.h"
#include "os/os.h"
#include "test_support.h"

namespace {

using testing_support::AsUser;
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
