// The contents of a directory list over real folders, and path shortening.
#include "hlavni/directory_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "gallery/runs.h"
#include "os/os.h"
#include "test_support.h"
#include "text/utf8.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;
namespace fs = std::filesystem;

const char kSep = os::kPathSeparator[0];

std::vector<std::string> Names(const DirectoryList& list, bool open) {
  std::vector<std::string> names;
  for (const DirectoryEntry& entry : list.Entries()) {
    if (entry.open == open) names.push_back(entry.name);
  }
  return names;
}

TEST(DirectoryList, PathFromTheRootThenSubfolders) {
  TempFolder temp;
  for (const char* name : {"b", "A", "čtvrtek", "D", ".skryta"}) {
    fs::create_directories(temp.path() / fs::u8path(name));
  }
  WriteFile(temp.path(), "soubor.jpg");
#ifdef _WIN32
  fs::create_directory(temp.path() / "odkaz");  // a link to a folder needs a privilege there
#else
  fs::create_directory_symlink(temp.path() / "b", temp.path() / "odkaz");
#endif

  DirectoryList list(temp.text() + kSep);  // a trailing separator is dropped
  EXPECT_EQ(list.Directory(), temp.text());
  const auto& entries = list.Entries();
  const int current = list.CurrentIndex();
  ASSERT_GE(current, 1);
  EXPECT_EQ(entries[0].path, entries[0].name);  // the root names itself
  EXPECT_EQ(entries[current].path, temp.text());
  EXPECT_EQ(entries[current].name, temp.path().filename().string());
  for (int i = 0; i <= current; ++i) {
    EXPECT_TRUE(entries[i].open);
    EXPECT_EQ(entries[i].level, i);
  }
  // Subfolders in the order the platform lists names (NTFS puts "Č" after "Z"),
  // hidden ones left out.
  EXPECT_EQ(Names(list, false), (std::vector<std::string>{"A", "b", "D", "odkaz", "čtvrtek"}));
  for (size_t i = current + 1; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].level, current + 1);
    EXPECT_EQ(entries[i].path, temp.text() + kSep + entries[i].name);
  }
}

TEST(DirectoryList, OpeningChangesTheListAndTheCurrentDirectory) {
  TempFolder temp(true);
  fs::create_directories(temp.path() / fs::u8path("čtvrtek") / "low");
  DirectoryList list(temp.text());
  const int start = list.CurrentIndex();

  ASSERT_EQ(list.Open(start + 1), std::nullopt);  // the subfolder "čtvrtek"
  const std::string czech = temp.text() + kSep + "čtvrtek";
  EXPECT_EQ(list.Directory(), czech);
  EXPECT_EQ(os::CurrentDirectory(), czech);
  EXPECT_EQ(list.Entries()[list.CurrentIndex()].name, "čtvrtek");
  EXPECT_EQ(Names(list, false), std::vector<std::string>{"low"});

  ASSERT_EQ(list.Open(start), std::nullopt);  // back up one level
  EXPECT_EQ(list.Directory(), temp.text());
  EXPECT_EQ(os::CurrentDirectory(), temp.text());

  ASSERT_EQ(list.Open(0), std::nullopt);  // the root
  EXPECT_EQ(list.CurrentIndex(), 0);
  EXPECT_EQ(list.Directory(), list.Entries()[0].name);
  EXPECT_EQ(os::CurrentDirectory(), list.Directory());
}

TEST(DirectoryList, FolderThatCannotBeEnteredLeavesEverythingAsItWas) {
  TempFolder temp(true);
  fs::create_directories(temp.path() / "pryc");
  fs::create_directories(temp.path() / "zustava");
  DirectoryList list(temp.text());
  const int gone = list.CurrentIndex() + 1;
  fs::remove(temp.path() / "pryc");

  const std::string pryc = temp.text() + kSep + "pryc";
  EXPECT_EQ(list.Open(gone), "Složku „" + pryc + "“ nelze otevřít: taková složka neexistuje.");
  EXPECT_TRUE(list.Open(-1).has_value());
  EXPECT_TRUE(list.Open(static_cast<int>(list.Entries().size()) + 5).has_value());
  EXPECT_EQ(list.Directory(), temp.text());
  EXPECT_EQ(os::CurrentDirectory(), temp.text());
  EXPECT_EQ(Names(list, false), std::vector<std::string>{"zustava"});  // read anew
  ASSERT_EQ(list.Open(list.CurrentIndex() + 1), std::nullopt);         // and still opens folders
  EXPECT_EQ(list.Directory(), temp.text() + kSep + "zustava");
}

#ifndef _WIN32
// A folder the user may not enter is named with the reason, and the list stays.
TEST(DirectoryList, FolderWithoutPermissionSaysSo) {
  TempFolder temp(true);
  fs::create_directories(temp.path() / "zamcena");
  fs::create_directories(temp.path() / "otevrena");
  fs::permissions(temp.path(), fs::perms::all);
  fs::permissions(temp.path() / "zamcena", fs::perms::none);
  const bool ran = testing_support::AsUserBoundByPermissions([&] {
    DirectoryList list(temp.text());
    ASSERT_EQ(Names(list, false), (std::vector<std::string>{"otevrena", "zamcena"}));
    const std::string zamcena = temp.text() + "/zamcena";
    EXPECT_EQ(list.Open(list.CurrentIndex() + 2),
              "Složku „" + zamcena + "“ nelze otevřít: nemáte k ní přístup.");
    EXPECT_EQ(list.Directory(), temp.text());
    EXPECT_EQ(os::CurrentDirectory(), temp.text());
    EXPECT_EQ(Names(list, false), (std::vector<std::string>{"otevrena", "zamcena"}));
  });
  fs::permissions(temp.path() / "zamcena", fs::perms::owner_all);
  if (!ran) GTEST_SKIP() << "no user whom file permissions bind";
}
#endif

// Folders whose names look alike on screen, or are not UTF-8, each open as
// themselves: the list keeps the exact name and shows it with U+FFFD for a bad byte.
TEST(DirectoryList, EveryFolderOpensUnderItsOwnName) {
  TempFolder temp(true);
  std::vector<std::string> names = {"0ab_😀", "Дача", "crème"};
#ifndef _WIN32  // names that Windows does not allow
  names.insert(names.end(), {"0ab_?", "bad\xFF\xE9"});
#endif
  for (const std::string& name : names) {
    fs::create_directories(temp.path() / fs::u8path(name) / "inside");
    testing_support::WriteFile(temp.path() / fs::u8path(name),
                               "mark-" + std::to_string(name.size()));
  }
  DirectoryList list(temp.text());
  std::vector<std::string> listed = Names(list, false), expected = names;
  std::sort(listed.begin(), listed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(listed, expected);
  const int start = list.CurrentIndex();
  for (const std::string& name : names) {
    int index = -1;
    for (size_t i = 0; i < list.Entries().size(); ++i) {
      if (list.Entries()[i].name == name) index = static_cast<int>(i);
    }
    ASSERT_GE(index, 0) << name;
    ASSERT_EQ(list.Open(index), std::nullopt) << name;
    EXPECT_EQ(list.Directory(), temp.text() + kSep + name);
    EXPECT_TRUE(fs::exists("mark-" + std::to_string(name.size()))) << name;  // really inside it
    EXPECT_EQ(Names(list, false), std::vector<std::string>{"inside"});
    ASSERT_EQ(list.Open(start), std::nullopt);
  }
  EXPECT_EQ(text::ForDisplay("bad\xFF\xE9"), "bad\uFFFD\uFFFD");
}

#ifndef _WIN32  // Windows keeps a current directory from being deleted
// Started in a folder that was deleted: the lists have no directory, and the
// high-to-low run reports that instead of writing into the root.
TEST(DirectoryList, DeletedStartFolderWritesNothing) {
  TempFolder outer;
  const fs::path gone = outer.path() / "gone";
  fs::create_directory(gone);
  const fs::path previous = fs::current_path();
  ASSERT_TRUE(os::ChangeCurrentDirectory(gone.string()));
  fs::remove(gone);
  EXPECT_EQ(os::CurrentDirectory(), "");
  const DirectoryList list(os::CurrentDirectory());
  EXPECT_EQ(list.Directory(), "");
  std::vector<std::string> rootBefore;
  for (const auto& entry : fs::directory_iterator("/")) rootBefore.push_back(entry.path());
  testing_support::RecordingHost host;
  MakeGalleryHighLow(GallerySettings(), list.Directory(), list.Directory(), host);
  MakeGalleryLowHigh(GallerySettings(), host);
  EXPECT_EQ(host.messages,
            (std::vector<std::string>{"Chyba!\nNelze zapsat do souboru(vytvořit soubor) index.htm",
                                      "Chyba!\nNelze zapsat do souboru(vytvořit soubor) index.htm",
                                      "nejde"}));
  EXPECT_TRUE(host.opened.empty());
  std::vector<std::string> rootAfter;
  for (const auto& entry : fs::directory_iterator("/")) rootAfter.push_back(entry.path());
  EXPECT_EQ(rootAfter, rootBefore);
  fs::current_path(previous);
}

// A working folder deeper than PATH_MAX, which the shell reaches step by step: the
// list shows its subfolders and opens them, and both runs write there.
TEST(DirectoryList, FolderDeeperThanPathMax) {
  TempFolder temp(true);
  const std::string deep = testing_support::MakeDeepFolder(temp.path(), PATH_MAX);
  ASSERT_TRUE(os::ChangeCurrentDirectory(deep));
  WriteFile("low", "leto_000001.jpg");
  WriteFile("high", "leto_000001 velka.jpg");
  EXPECT_EQ(os::CurrentDirectory(), deep);
  DirectoryList list(os::CurrentDirectory());
  EXPECT_EQ(list.Directory(), deep);
  EXPECT_EQ(Names(list, false), (std::vector<std::string>{"high", "low"}));
  const int current = list.CurrentIndex();
  ASSERT_EQ(list.Open(current + 2), std::nullopt);  // "low"
  EXPECT_EQ(list.Directory(), deep + kSep + "low");
  EXPECT_EQ(os::CurrentDirectory(), deep + kSep + "low");
  EXPECT_TRUE(fs::exists("leto_000001.jpg"));  // really inside it
  ASSERT_EQ(list.Open(current), std::nullopt);
  EXPECT_EQ(os::CurrentDirectory(), deep);

  testing_support::RecordingHost host;
  GallerySettings settings;
  settings.openWhenDone = false;
  MakeGalleryLowHigh(settings, host);
  settings.fileName = "opacne.htm";
  MakeGalleryHighLow(settings, deep + kSep + "high", deep + kSep + "low", host);
  EXPECT_EQ(host.messages, (std::vector<std::string>{
                               "Galerie index.htm vytvorena",
                               "Galerie " + deep + kSep + "high" + kSep + "opacne.htm vytvorena"}));
  EXPECT_NE(testing_support::ReadFile("index.htm")
                .find("<a href=\"high/leto_000001 velka.jpg\"> <img src=\"low/leto_000001.jpg\""),
            std::string::npos);
  EXPECT_NE(testing_support::ReadFile("high/opacne.htm")
                .find("<a href=\"high/leto_000001 velka.jpg\"> <img src=\"low/leto_000001.jpg\""),
            std::string::npos);
  EXPECT_TRUE(fs::is_directory("high/low"));
  EXPECT_TRUE(fs::is_directory("high/high"));
}
#endif

#ifdef _WIN32
// A network folder as the working folder: the list shows the share's path, its root
// "\\server\share\", opens folders there, and both runs write there.
// FOTOPLET_TEST_SHARE names a writable share: tests/scripts/win32_share.sh makes one under
// Wine and runs this test alone; the other runs leave it out (GTEST_FILTER).
TEST(DirectoryList, NetworkShare) {
  const char* const share = std::getenv("FOTOPLET_TEST_SHARE");
  ASSERT_NE(share, nullptr) << "no share named in FOTOPLET_TEST_SHARE";
  const std::string root = std::string(share) + "\\", folder = root + "fotky";
  ASSERT_TRUE(os::CreateFolder(folder));
  WriteFile(fs::u8path(folder + "\\low"), "léto_000001.jpg");
  WriteFile(fs::u8path(folder + "\\high"), "léto_000001 velká.jpg");
  const fs::path previous = fs::current_path();
  ASSERT_TRUE(os::ChangeCurrentDirectory(folder));
  EXPECT_EQ(os::CurrentDirectory(), folder);

  DirectoryList list(os::CurrentDirectory());
  EXPECT_EQ(list.Directory(), folder);
  EXPECT_EQ(Names(list, true), (std::vector<std::string>{root, "fotky"}));
  EXPECT_EQ(list.Entries()[0].path, root);
  EXPECT_EQ(Names(list, false), (std::vector<std::string>{"high", "low"}));
  ASSERT_EQ(list.Open(3), std::nullopt);  // "low"
  EXPECT_EQ(list.Directory(), folder + "\\low");
  EXPECT_EQ(os::CurrentDirectory(), folder + "\\low");
  EXPECT_EQ(os::ListPlainFiles("."), std::vector<std::string>{"léto_000001.jpg"});
  ASSERT_EQ(list.Open(0), std::nullopt);  // the share's root
  EXPECT_EQ(list.Directory(), root);
  // Windows names the share's root with its backslash, Wine without: a list made there
  // shows the root either way.
  EXPECT_EQ(DirectoryList(os::CurrentDirectory()).Directory(), root);
  EXPECT_EQ(Names(list, false), std::vector<std::string>{"fotky"});
  ASSERT_EQ(list.Open(1), std::nullopt);
  EXPECT_EQ(os::CurrentDirectory(), folder);

  testing_support::RecordingHost host;
  GallerySettings settings;
  settings.openWhenDone = false;
  MakeGalleryLowHigh(settings, host);
  MakeGalleryHighLow(settings, list.Directory() + "\\high", list.Directory() + "\\low", host);
  EXPECT_EQ(host.messages,
            (std::vector<std::string>{"Galerie index.htm vytvorena",
                                      "Galerie " + folder + "\\high\\index.htm vytvorena"}));
  const std::string entry =
      "<a href=\"high/l\xE9to_000001 velk\xE1.jpg\"> <img src=\"low/l\xE9to_000001.jpg\"";
  EXPECT_NE(testing_support::ReadFile("index.htm").find(entry), std::string::npos);
  EXPECT_NE(testing_support::ReadFile(fs::u8path(folder + "\\high\\index.htm")).find(entry),
            std::string::npos);
  EXPECT_TRUE(fs::is_directory(fs::u8path(folder + "\\high\\low")));
  EXPECT_TRUE(fs::is_directory(fs::u8path(folder + "\\high\\high")));
  fs::current_path(previous);
}
#endif

// One pixel per character, whatever its UTF-8 length.
int Characters(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

TEST(ShortenPath, GivesWayFromTheFront) {
  const struct {
    std::string path;
    int width;
    char separator;
    std::string shown;
  } cases[] = {
      {"/home/jan/fotky", 15, '/', "/home/jan/fotky"},
      {"/home/jan/fotky/2004/léto", 20, '/', "/.../fotky/2004/léto"},
      {"/home/jan/fotky/2004/léto", 19, '/', "/.../2004/léto"},
      {"/home/jan/fotky/2004/léto", 9, '/', "/.../léto"},
      {"/home/jan/fotky/2004/léto", 8, '/', ".../léto"},
      {"/a/žluťoučký", 11, '/', ".../žluť..."},
      {"/a/žluťoučký", 6, '/', "..."},
      {"C:\\Fotky\\2004\\leto", 11, '\\', "C:\\...\\leto"},
      {R"(\\server\fotky\2004\leto)", 23, '\\', R"(\\server\fotky\...\leto)"},
      {R"(\\server\fotky\2004\leto)", 20, '\\', R"(...\leto)"},
      {R"(\\server\fotky\)", 1, '\\', R"(\\server\fotky\)"},
      {"C:\\", 1, '\\', "C:\\"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortenPath(c.path, c.width, Characters, c.separator, "..."), c.shown)
        << c.path << " in " << c.width;
  }
  // With Qt's one-character ellipsis the same room holds more of the path.
  EXPECT_EQ(ShortenPath("/home/jan/fotky/2004/léto", 18, Characters, '/', "…"),
            "/…/fotky/2004/léto");
  EXPECT_EQ(ShortenPath("/a/žluťoučký", 9, Characters, '/', "…"), "…/žluťou…");
}

}  // namespace
