// The Windows platform layer: which entries count as plain files, names in the
// ANSI code page, the text-mode page file, folders and the current directory.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "gallery/names.h"
#include "gallery/runs.h"
#include "os/os.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RecordingHost;
using testing_support::TempFolder;
using testing_support::WriteFile;
namespace fs = std::filesystem;

// Listings come back in whatever order the file system gives, so both sides of a comparison are
// sorted. The parameter is a copy, which lets one expected list serve several checks unchanged.
std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// The program's users run Windows in a Central European locale; so do these tests.
TEST(Win32Locale, AnsiCodePageIs1250) { ASSERT_EQ(GetACP(), 1250u); }

// Builds one folder holding entries of each kind and compares both listings with what was set up.
// Attributes go on after a file is written, and the expected names are gathered in the same loop,
// so a new case needs just its row in the table.
TEST(Win32Listing, PlainFilesAndSubfolders) {
  TempFolder folder;
  struct Case {
    const char* name;
    DWORD attributes;
    bool listed;
  };
  // Hidden or system keeps a file out, while read-only and archive do not matter; the last row
  // shows that hidden still decides when read-only is set too.
  const Case cases[] = {
      {"plain.jpg", FILE_ATTRIBUTE_NORMAL, true},
      {"archive.jpg", FILE_ATTRIBUTE_ARCHIVE, true},
      {"readonly.jpg", FILE_ATTRIBUTE_READONLY, true},
      {"hidden.jpg", FILE_ATTRIBUTE_HIDDEN, false},
      {"system.jpg", FILE_ATTRIBUTE_SYSTEM, false},
      {"hidden-readonly.jpg", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY, false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    WriteFile(folder.path(), c.name);
    const std::string path = folder.text() + "\\" + c.name;
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), c.attributes)) << c.name;
    if (c.listed) expected.push_back(c.name);
  }
  // A folder named like a picture: it must be missing from the files and present among the
  // subfolders, so the entry's kind decides and not its ending.
  fs::create_directory(folder.path() / "folder.jpg");
  WriteFile(folder.path(), "a very long name, longer than eight dot three.jpg");
  expected.push_back("a very long name, longer than eight dot three.jpg");

  // Folders follow the same rule as files: the hidden one is expected in neither list, the
  // read-only one among the subfolders.
  fs::create_directory(folder.path() / "hidden folder");
  ASSERT_TRUE(SetFileAttributesA((folder.text() + "\\hidden folder").c_str(),
                                 FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY));
  fs::create_directory(folder.path() / "read-only folder");
  ASSERT_TRUE(SetFileAttributesA((folder.text() + "\\read-only folder").c_str(),
                                 FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));

  EXPECT_EQ(Sorted(os::ListPlainFiles(folder.text())), Sorted(expected));
  EXPECT_EQ(Sorted(os::ListSubfolders(folder.text())), Sorted({"folder.jpg", "read-only folder"}));
  // A trailing backslash on the folder must not change the result.
  EXPECT_EQ(Sorted(os::ListPlainFiles(folder.text() + "\\")), Sorted(expected));
  EXPECT_TRUE(os::ListPlainFiles(folder.text() + "\\missing").empty());
  for (const Case& c : cases) {  // so that the folder can be removed
    SetFileAttributesA((folder.text() + "\\" + c.name).c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  // Windows refuses to remove a read-only directory, so this attribute is cleared as well; the
  // hidden one does not stand in the way.
  SetFileAttributesA((folder.text() + "\\read-only folder").c_str(), FILE_ATTRIBUTE_DIRECTORY);
}

// A drive's root keeps its trailing backslash, as the directory lists hold it.
TEST(Win32Listing, DriveRoot) {
  char windows[MAX_PATH];
  ASSERT_GT(GetWindowsDirectoryA(windows, MAX_PATH), 2u);
  const std::string root = std::string(windows, 2) + "\\";  // for example "C:\"
  // The process id keeps test runs at the same time from meeting on one name in the shared root.
  const std::string name = "fotoplet-root-" + std::to_string(GetCurrentProcessId()) + ".jpg";
  const std::string path = root + name;
  // CREATE_NEW fails if the name exists, so a file that was there before is neither overwritten
  // here nor deleted below.
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) GTEST_SKIP() << "cannot write to " << root;
  CloseHandle(file);
  const std::vector<std::string> names = DirectorySearch(root, "fotoplet-root-*.jpg");
  DeleteFileA(path.c_str());
  // Other files in the root may match the pattern too, so the test looks for its own name instead
  // of comparing the whole list.
  EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
}

TEST(Win32Names, CzechNamesInTheAnsiCodePage) {
  TempFolder here(true);
  const std::string czech = "Žluťoučký kůň.jpg";  // UTF-8, as the test writes it
  // A \x escape runs on through all hex digits that follow, so a letter from a to f right after
  // one would be swallowed; here each is followed by another character.
  const std::string ansi = "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2.jpg";
  WriteFile("low", czech);
  WriteFile("low", "日本.jpg");  // no Windows-1250 form: "??" through the ANSI functions
  EXPECT_EQ(Sorted(os::ListPlainFiles("low")), Sorted({ansi, "??.jpg"}));
  EXPECT_EQ(os::SystemToUtf8(ansi), czech);
  EXPECT_EQ(os::Utf8ToSystem(czech), ansi);
  EXPECT_EQ(os::Utf8ToSystem("日本"), "??");
  EXPECT_EQ(os::Utf8ToSystem(""), "");

  // A page named in Windows-1250 lands on disk under that name.
  GallerySettings settings;
  settings.fileName = "v\xFDlet.htm";
  settings.openWhenDone = false;
  RecordingHost host;
  MakeGalleryLowHigh(settings, host);
  EXPECT_TRUE(fs::exists(fs::u8path("výlet.htm")));
  // The alt text holds the name's Windows-1250 bytes, so the search uses the ANSI form, not the
  // UTF-8 one.
  EXPECT_NE(ReadFile(fs::u8path("výlet.htm")).find("alt=\"" + ansi + "\""), std::string::npos);
}

TEST(Win32PageFile, TextModeCreateAndTruncate) {
  TempFolder folder;
  const std::string path = folder.text() + "\\page.htm";
  os::PageFile file;
  ASSERT_TRUE(file.Create(path));
  // Text mode puts a \r before each \n, even one that already has it: these 6 bytes become 9, and
  // "\r\n" turns into "\r\r\n".
  EXPECT_TRUE(file.Write("a\nb\r\n\n", 6));
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(ReadFile(folder.path() / "page.htm"), "a\r\nb\r\r\n\r\n");
  EXPECT_FALSE(file.Write("x", 1));  // closed
  EXPECT_FALSE(file.Close());

  // The same object can be used again after Close. Without truncation the old page's remaining 8
  // bytes would follow the "c".
  ASSERT_TRUE(file.Create(path));  // an existing file is truncated
  EXPECT_TRUE(file.Write("c", 1));
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(ReadFile(folder.path() / "page.htm"), "c");

  EXPECT_FALSE(file.Create(folder.text()));                 // a folder
  EXPECT_FALSE(file.Create(folder.text() + "\\a\"b.htm"));  // a name Windows refuses
}

TEST(Win32Folders, CreateFolderAndCurrentDirectory) {
  TempFolder folder;
  const std::string czech = folder.text() + "\\" + "\x8Elu\x9Do";  // "Žluťo"
  EXPECT_TRUE(os::CreateFolder(czech));
  EXPECT_FALSE(os::CreateFolder(czech));  // exists already
  // Looks the folder up by its Unicode name, which shows that the ANSI bytes were converted and
  // not stored as other letters.
  EXPECT_TRUE(fs::is_directory(folder.path() / fs::u8path("Žluťo")));

  // The current directory belongs to the whole process, and Windows will not remove a folder while
  // it is current, so the old one is put back before the temporary folder goes.
  const std::string before = os::CurrentDirectory();
  ASSERT_TRUE(os::ChangeCurrentDirectory(czech));
  EXPECT_EQ(os::CurrentDirectory(), czech);
  // A failed change must leave the current directory where it was.
  EXPECT_FALSE(os::ChangeCurrentDirectory(czech + "\\missing"));
  EXPECT_EQ(os::CurrentDirectory(), czech);
  ASSERT_TRUE(os::ChangeCurrentDirectory(before));
  EXPECT_EQ(os::CurrentDirectory(), before);
}

}  // namespace
