// Folders on POSIX systems: plain files in listing order, names as the bytes on
// disk, folders that cannot be read, and paths longer than PATH_MAX.
#include <gtest/gtest.h>
#include <limits.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>

#include "gallery/runs.h"
#include "os/listing_order.h"
#include "os/os.h"
#include "test_support.h"
#include "wildcard_search.h"

namespace {

using testing_support::AsUserBoundByPermissions;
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

// The listing tells a folder that is there but may not be read, or is a loop of
// links, from one that is not there, which lists nothing, as a file under its name
// does; the list's room is emptied either way.
TEST(PosixListing, UnreadableFoldersAreToldFromMissingOnes) {
  TempFolder here(true);
  fs::permissions(here.path(), fs::perms::all);
  WriteFile("a", "index.htm", "old");
  for (const char* sub : {"a/low", "a/high"}) {
    WriteFile(sub, "IMG_0001.jpg");
    fs::permissions(sub, fs::perms::all);
  }
  fs::create_directory("e");
  fs::create_symlink("loop2", "e/loop1");
  fs::create_symlink("loop1", "e/loop2");
  // Names that may be read, entries that may not be examined: a link among them
  // could not be told from a folder.
  WriteFile("f/low", "IMG_0001.jpg");
  fs::create_symlink("IMG_0001.jpg", "f/low/IMG_0001_link.jpg");
  fs::permissions("f/low", fs::perms(0444));
  fs::permissions("a/low", fs::perms(0311));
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
  });
  fs::permissions("a/low", fs::perms::all);
  fs::permissions("f/low", fs::perms::all);
  if (!ran) GTEST_SKIP() << "no user whom file permissions bind";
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

}  // namespace
