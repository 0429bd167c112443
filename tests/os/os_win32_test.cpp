// The Windows platform layer: which entries count as plain files, names in UTF-8
// whatever the ANSI code page, the text-mode page file and the names it refuses,
// folders and the current directory. These tests run under Wine in two locales
// (code pages 1250 and 1252): every expectation holds in both.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "gallery/runs.h"
#include "os/os.h"
#include "os/wide.h"
#include "test_support.h"
#include "wildcard_search.h"

namespace {

using testing_support::GoldenPage;
using testing_support::ReadFile;
using testing_support::RecordingHost;
using testing_support::TempFolder;
using testing_support::WriteFile;
namespace fs = std::filesystem;

std::vector<std::string> Sorted(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// A page without pictures (tests/golden/no_pictures.htm) with `title` and `entries`
// (lines without their CR LF) put in.
std::string PageWith(const std::string& title, const std::vector<std::string>& entries) {
  std::string page = GoldenPage("no_pictures.htm");
  const std::string noTitle = "<title></title>";
  page.replace(page.find(noTitle), noTitle.size(), "<title>" + title + "</title>");
  std::string lines;
  for (const std::string& entry : entries) lines += entry + "\r\n";
  const std::string open = "<p align=\"center\">\r\n";
  page.insert(page.find(open) + open.size(), lines);
  return page;
}

// scripts/wine-run sets the locale; Wine takes the ANSI code page from it. The
// code page must really differ between the two runs, or they would prove nothing.
TEST(Win32Locale, AnsiCodePageFollowsTheLocale) {
  const char* locale = std::getenv("LANG");
  ASSERT_NE(locale, nullptr);
  const std::string language = std::string(locale).substr(0, 5);
  if (language == "cs_CZ") {
    EXPECT_EQ(GetACP(), 1250u);
  } else if (language == "en_US") {
    EXPECT_EQ(GetACP(), 1252u);
  } else {
    GTEST_SKIP() << "no code page known for " << locale;
  }
}

// Wine takes the user's interface language from the same locale: Czech in the Czech
// run only.
TEST(Win32Locale, UserLanguageFollowsTheLocale) {
  const char* locale = std::getenv("LANG");
  ASSERT_NE(locale, nullptr);
  const std::string language = std::string(locale).substr(0, 5);
  if (language != "cs_CZ" && language != "en_US")
    GTEST_SKIP() << "no language known for " << locale;
  EXPECT_EQ(os::UserLanguageIsCzech(), language == "cs_CZ");
}

TEST(Win32Listing, PlainFilesAndSubfolders) {
  TempFolder folder;
  struct Case {
    const char* name;
    DWORD attributes;
    bool listed;
  };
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
  fs::create_directory(folder.path() / "folder.jpg");
  WriteFile(folder.path(), "a very long name, longer than eight dot three.jpg");
  expected.push_back("a very long name, longer than eight dot three.jpg");

  fs::create_directory(folder.path() / "hidden folder");
  ASSERT_TRUE(SetFileAttributesA((folder.text() + "\\hidden folder").c_str(),
                                 FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_DIRECTORY));
  fs::create_directory(folder.path() / "read-only folder");
  ASSERT_TRUE(SetFileAttributesA((folder.text() + "\\read-only folder").c_str(),
                                 FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));

  EXPECT_EQ(Sorted(os::ListPlainFiles(folder.text())), Sorted(expected));
  EXPECT_EQ(Sorted(os::ListSubfolders(folder.text())), Sorted({"folder.jpg", "read-only folder"}));
  EXPECT_EQ(Sorted(os::ListPlainFiles(folder.text() + "\\")), Sorted(expected));
  EXPECT_TRUE(os::ListPlainFiles(folder.text() + "\\missing").empty());
  for (const Case& c : cases) {  // so that the folder can be removed
    SetFileAttributesA((folder.text() + "\\" + c.name).c_str(), FILE_ATTRIBUTE_NORMAL);
  }
  SetFileAttributesA((folder.text() + "\\read-only folder").c_str(), FILE_ATTRIBUTE_DIRECTORY);
}

// A drive's root keeps its trailing backslash, as the directory lists hold it.
TEST(Win32Listing, DriveRoot) {
  char windows[MAX_PATH];
  ASSERT_GT(GetWindowsDirectoryA(windows, MAX_PATH), 2u);
  const std::string root = std::string(windows, 2) + "\\";  // for example "C:\"
  const std::string name = "fotoplet-root-" + std::to_string(GetCurrentProcessId()) + ".jpg";
  const std::string path = root + name;
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) GTEST_SKIP() << "cannot write to " << root;
  CloseHandle(file);
  const std::vector<std::string> names = DirectorySearch(root, "fotoplet-root-*.jpg");
  DeleteFileA(path.c_str());
  EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
}

// UTF-16 to UTF-8 and back; a lone surrogate (NTFS allows one in a name) keeps
// its own three-byte form, so that the name converts back to itself.
TEST(Win32Text, WideAndUtf8) {
  struct Case {
    std::wstring wide;
    std::string utf8;
  };
  const Case cases[] = {
      {L"", ""},
      {L"plain.jpg", "plain.jpg"},
      {L"R\x016F\x017E"
       L"e",
       "Růže"},
      {L"cr\x00E8me \x0416 \x03A9", "crème Ж Ω"},
      {L"\xD83D\xDE00!", "😀!"},
      {L"a\xD800"
       L"b",
       "a\xED\xA0\x80"
       "b"},                                          // a lead surrogate alone
      {L"\xDFFF", "\xED\xBF\xBF"},                    // a trail surrogate alone
      {L"\xDE00\xD83D", "\xED\xB8\x80\xED\xA0\xBD"},  // a pair the wrong way round
  };
  for (const Case& c : cases) {
    EXPECT_EQ(os::Utf8(c.wide), c.utf8) << c.utf8;
    EXPECT_EQ(os::Wide(c.utf8), c.wide) << c.utf8;
  }
  // Bytes that are not UTF-8 and stand for no surrogate: the system never gives one.
  EXPECT_EQ(os::Wide("a\xFF"
                     "b\xC3"),
            L"a\xFFFD"
            L"b\xFFFD");
  EXPECT_EQ(os::Wide("\xED\xA0"), L"\xFFFD\xFFFD");
}

// Names outside the ANSI code page come out in UTF-8 as they are on disk, and a
// folder given in UTF-8 is found, entered and created under exactly that name.
TEST(Win32Names, EveryNameAsItIsOnDisk) {
  TempFolder here(true);
  const std::vector<std::string> names = {"Žluťoučký kůň.jpg", "crème brûlée.jpg", "Дача лето.jpg",
                                          "Ελλάδα.jpg",        "日本.jpg",         "😀 smile.jpg"};
  for (const std::string& name : names) WriteFile("low", name);
  EXPECT_EQ(Sorted(os::ListPlainFiles("low")), Sorted(names));

  // Two folders that differ in one character outside the Basic Multilingual Plane.
  const std::string grin = "0ab_😀", beam = "0ab_😁";
  ASSERT_TRUE(os::CreateFolder(grin));
  ASSERT_TRUE(os::CreateFolder(beam));
  EXPECT_FALSE(os::CreateFolder(grin));  // exists already
  WriteFile(fs::u8path(beam), "inside.jpg");
  EXPECT_EQ(Sorted(os::ListSubfolders(".")), Sorted({grin, beam, "low"}));
  EXPECT_TRUE(os::ListPlainFiles(grin).empty());
  EXPECT_EQ(os::ListPlainFiles(beam), std::vector<std::string>{"inside.jpg"});

  const std::string start = os::CurrentDirectory();
  EXPECT_EQ(start, here.path().u8string());
  ASSERT_TRUE(os::ChangeCurrentDirectory(beam));
  EXPECT_EQ(os::CurrentDirectory(), start + "\\" + beam);
  EXPECT_EQ(os::ListPlainFiles("."), std::vector<std::string>{"inside.jpg"});
  EXPECT_FALSE(os::ChangeCurrentDirectory("missing 😀"));
  EXPECT_EQ(os::CurrentDirectory(), start + "\\" + beam);
  ASSERT_TRUE(os::ChangeCurrentDirectory(start));
  EXPECT_EQ(os::CurrentDirectory(), start);
}

// The low-to-high run on names in many alphabets: each pairs by its first 11
// characters, letter case ignored in any alphabet, and the page holds exactly the
// bytes its rules give, whatever the ANSI code page. Wine, as NTFS, lists names in
// the order of their upper-cased UTF-16 units, so the order of the entries is known.
TEST(Win32Gallery, LowHighRunWithNamesOutsideTheCodePage) {
  TempFolder here(true);
  const char* const lows[] = {"crème_00001.jpg", "Růže0000001.jpg", "Ελλάδα_0001.jpg",
                              "Дача_000001.jpg", "日本.jpg",        "😀 smile 001.jpg"};
  for (const char* low : lows) WriteFile("low", low);
  for (const char* high : {"crème_00001 velká.jpg", "Růže0000001xl.jpg", "ελλάδα_0001 θάλασσα.jpg",
                           "ДАЧА_000001 лето.jpg", "😀 smile 001 big.jpg"}) {
    WriteFile("high", high);
  }
  GallerySettings settings;
  settings.fileName = "výlet 😀.htm";
  settings.title = "crème ✓";
  settings.openWhenDone = false;
  RecordingHost host;
  MakeGalleryLowHigh(settings, host);
  EXPECT_EQ(host.messages, std::vector<std::string>{"Galerie výlet 😀.htm vytvorena"});
  const std::vector<std::string> entries = {
      "<a href=\"high/cr%C3%A8me_00001 velk\xE1.jpg\"> <img src=\"low/cr%C3%A8me_00001.jpg\" "
      "alt=\"cr&#232;me_00001.jpgvelk\xE1\"></a>",
      "<a href=\"high/R\xF9\x9E"
      "e0000001xl.jpg\"> <img src=\"low/R\xF9\x9E"
      "e0000001.jpg\" alt=\"R\xF9\x9E"
      "e0000001.jpgl\"></a>",
      "<a href=\"high/%CE%B5%CE%BB%CE%BB%CE%AC%CE%B4%CE%B1_0001 "
      "%CE%B8%CE%AC%CE%BB%CE%B1%CF%83%CF%83%CE%B1.jpg\"> "
      "<img src=\"low/%CE%95%CE%BB%CE%BB%CE%AC%CE%B4%CE%B1_0001.jpg\" "
      "alt=\"&#917;&#955;&#955;&#940;&#948;&#945;_0001.jpg"
      "&#952;&#940;&#955;&#945;&#963;&#963;&#945;\"></a>",
      "<a href=\"high/%D0%94%D0%90%D0%A7%D0%90_000001 %D0%BB%D0%B5%D1%82%D0%BE.jpg\"> "
      "<img src=\"low/%D0%94%D0%B0%D1%87%D0%B0_000001.jpg\" "
      "alt=\"&#1044;&#1072;&#1095;&#1072;_000001.jpg&#1083;&#1077;&#1090;&#1086;\"></a>",
      "<img src=\"low/%E6%97%A5%E6%9C%AC.jpg\" alt=\"&#26085;&#26412;.jpg\">",
      "<a href=\"high/%F0%9F%98%80 smile 001 big.jpg\"> "
      "<img src=\"low/%F0%9F%98%80 smile 001.jpg\" alt=\"&#128512; smile 001.jpgbig\"></a>",
  };
  EXPECT_EQ(ReadFile(fs::u8path("výlet 😀.htm")), PageWith("cr&#232;me &#10003;", entries));
}

// The high-to-low run between two folders whose names the ANSI code page lacks:
// the page and the folders "low" and "high" land in the chosen folder.
TEST(Win32Gallery, HighLowRunInFoldersOutsideTheCodePage) {
  TempFolder here;
  const std::string highDir = here.text() + "\\výlet 😀", lowDir = here.text() + "\\Дача";
  WriteFile(fs::u8path(highDir), "crème_00001 velká.jpg");
  WriteFile(fs::u8path(highDir), "Ωmega_00001.jpg");
  WriteFile(fs::u8path(lowDir), "CRÈME_00001.jpg");
  GallerySettings settings;
  settings.title = "";
  settings.openWhenDone = false;
  RecordingHost host;
  MakeGalleryHighLow(settings, highDir, lowDir, host);
  EXPECT_EQ(host.messages,
            std::vector<std::string>{"Galerie " + highDir + "\\index.htm vytvorena"});
  const std::vector<std::string> entries = {
      "<a href=\"high/cr%C3%A8me_00001 velk\xE1.jpg\"> <img src=\"low/CR%C3%88ME_00001.jpg\" "
      "alt=\"cr&#232;me_00001 velk\xE1.jpg\"></a>",
      "<img src=\"low/%CE%A9mega_00001.jpg\" alt=\"&#937;mega_00001.jpg\">",
  };
  EXPECT_EQ(ReadFile(fs::u8path(highDir) / "index.htm"), PageWith("", entries));
  EXPECT_TRUE(fs::is_directory(fs::u8path(highDir) / "low"));
  EXPECT_TRUE(fs::is_directory(fs::u8path(highDir) / "high"));
}

TEST(Win32PageFile, TextModeCreateAndTruncate) {
  TempFolder folder;
  const std::string path = folder.text() + "\\page.htm";
  os::PageFile file;
  ASSERT_TRUE(file.Create(path));
  EXPECT_TRUE(file.Write("a\nb\r\n\n", 6));
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(ReadFile(folder.path() / "page.htm"), "a\r\nb\r\r\n\r\n");
  EXPECT_FALSE(file.Write("x", 1));  // closed
  EXPECT_FALSE(file.Commit());

  ASSERT_TRUE(file.Create(path));  // an existing file is truncated
  EXPECT_TRUE(file.Write("c", 1));
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(ReadFile(folder.path() / "page.htm"), "c");

  EXPECT_FALSE(file.Create(folder.text() + "\\a\"b.htm"));  // a name Windows refuses
  // A folder under the page's name is refused and left as it was.
  fs::create_directory(folder.path() / "folder.htm");
  EXPECT_FALSE(file.Create(folder.text() + "\\folder.htm"));
  EXPECT_TRUE(fs::is_directory(folder.path() / "folder.htm"));
}

// Windows drops the dots and spaces that end a path's last name, except in the long
// form; StoredName gives the path as stored, and a file created under the typed
// name is found under it.
TEST(Win32PageFile, StoredNameDropsWhatWindowsDrops) {
  TempFolder here(true);
  const struct {
    std::string typed, stored;
  } cases[] = {
      {"index.htm.", "index.htm"},
      {"index.htm. . ", "index.htm"},
      {"dir\\index.htm ", "dir\\index.htm"},
      {"dir/léto.htm..", "dir/léto.htm"},
      {"C:index.htm.", "C:index.htm"},
      {"dir.\\a.htm", "dir.\\a.htm"},  // a folder part stays as typed
      {"a.b c", "a.b c"},
      {"...", "..."},  // nothing would be left: kept, and refused as it is
      {"dir\\..", "dir\\.."},
      {"C:.", "C:."},
      {R"(\\?\C:\dir\index.htm.)", R"(\\?\C:\dir\index.htm.)"},
  };
  for (const auto& c : cases) EXPECT_EQ(os::StoredName(c.typed), c.stored) << c.typed;

  ASSERT_TRUE(os::CreateFolder("dir"));
  for (const char* typed : {"dir\\index.htm.", "dir\\index.htm  "}) {
    os::PageFile page;
    ASSERT_TRUE(page.Create(typed)) << typed;
    EXPECT_TRUE(page.Commit());
    EXPECT_EQ(os::ListPlainFiles("dir"), std::vector<std::string>{"index.htm"}) << typed;
  }
}

// The shell is handed the page's full path, whatever the name looks like (an
// address, an option, a web host), and opens that file with the program its type
// is registered to: here one that records its argument.
TEST(Win32Open, ShellGetsTheFullPath) {
  TempFolder here(true);
  const std::string record = here.text() + "\\opened.txt";
  const std::wstring command =
      os::Wide(R"(C:\windows\system32\cmd.exe /c echo %1>")" + record + "\"");
  const auto set = [](const wchar_t* key, const std::wstring& value) {
    HKEY made;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key, 0, nullptr, 0, KEY_WRITE, nullptr, &made,
                        nullptr) != ERROR_SUCCESS) {
      return false;
    }
    const bool written =
        RegSetValueExW(made, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    RegCloseKey(made);
    return written;
  };
  // A type of this process's own: the test runs in two locales at once, in one prefix.
  const std::string type = "fotoplettest" + std::to_string(GetCurrentProcessId());
  const std::wstring extension = os::Wide("." + type), key = os::Wide("Fotoplet" + type);
  ASSERT_TRUE(set(extension.c_str(), key.c_str()));
  ASSERT_TRUE(set((key + L"\\shell\\open\\command").c_str(), command));
  ASSERT_TRUE(os::CreateFolder("sub"));
  for (const std::string stem : {"page", "http:x", "-x", "www.page", "a b", "sub\\in"}) {
    const std::string name = stem + "." + type;
    WriteFile(".", name);
    fs::remove(record);
    EXPECT_EQ(os::OpenWithDefaultProgram(name), std::optional<os::Opener>(os::kNoOpener)) << name;
    for (int i = 0; i < 1000 && ReadFile(record).find('\n') == std::string::npos; ++i) Sleep(10);
    EXPECT_EQ(ReadFile(record), here.text() + "\\" + name + "\r\n") << name;
  }
  // A page the shell cannot open (gone, or of no known type) is told at once.
  EXPECT_EQ(os::OpenWithDefaultProgram("chybi." + type), std::nullopt);
  WriteFile(".", "page.neznamy" + type);
  EXPECT_EQ(os::OpenWithDefaultProgram("page.neznamy" + type), std::nullopt);
  for (const std::wstring& made : {key + L"\\shell\\open\\command", key + L"\\shell\\open",
                                   key + L"\\shell", key, extension}) {
    RegDeleteKeyW(HKEY_CLASSES_ROOT, made.c_str());
  }
}

// Only a file on a disk becomes the page: a reserved device name in any folder,
// with or without an extension, a device path and a folder are refused, and
// nothing is created or emptied. Names that merely begin like a device are files.
TEST(Win32PageFile, RefusesDevicesAndFolders) {
  TempFolder folder;
  const std::string in = folder.text() + "\\";
  for (const std::string& name :
       {std::string("CON"), std::string("con"), in + "NUL", in + "nul.txt", in + "Nul .htm",
        in + "aux.htm", in + "PRN", in + "com1", in + "COM9.htm", in + "lpt1", in + "LPT3.txt",
        in + "COM¹.htm", in + "con.tar.gz", in + "CON:", std::string("\\\\.\\NUL"),
        std::string("//./nul"), folder.text(), in}) {
    os::PageFile file;
    EXPECT_FALSE(file.Create(name)) << name;
    EXPECT_FALSE(file.Write("x", 1)) << name;
  }
  EXPECT_TRUE(fs::is_empty(folder.path()));

  // Under Wine, Z:\dev\null is the Linux device: opened, found to be no disk file.
  if (fs::exists("Z:\\dev\\null")) {
    os::PageFile file;
    EXPECT_FALSE(file.Create("Z:\\dev\\null"));
  }

  for (const char* name : {"CONSOLE.htm", "com10.htm", "nul_.htm", "lpt.htm", "auxiliary.txt",
                           "page.con", "com1x.htm"}) {
    os::PageFile file;
    ASSERT_TRUE(file.Create(in + name)) << name;
    EXPECT_TRUE(file.Write("y\n", 2));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(ReadFile(folder.path() / name), "y\r\n") << name;
  }
}

// A page is put in place whole: until Commit the old page stays as it was, a
// discarded page leaves nothing behind, the page put in place keeps the old one's
// hidden attribute, and a read-only page is refused and left alone.
TEST(Win32PageFile, ReplacedWholeOrNotAtAll) {
  TempFolder folder;
  const std::string path = folder.text() + "\\page.htm";
  testing_support::WriteFile(folder.path(), "page.htm", "old");
  {
    os::PageFile file;
    ASSERT_TRUE(file.Create(path));
    EXPECT_TRUE(file.Write("new\n", 4));
    EXPECT_EQ(ReadFile(folder.path() / "page.htm"), "old");
    file.Discard();
    EXPECT_FALSE(file.Commit());  // nothing begun
  }
  EXPECT_EQ(ReadFile(folder.path() / "page.htm"), "old");
  EXPECT_EQ(os::ListPlainFiles(folder.text()), std::vector<std::string>{"page.htm"});

  ASSERT_TRUE(SetFileAttributesW(os::Wide(path).c_str(), FILE_ATTRIBUTE_HIDDEN));
  {
    os::PageFile file;
    ASSERT_TRUE(file.Create(path));
    EXPECT_TRUE(file.Write("new\n", 4));
    EXPECT_TRUE(file.Commit());
  }
  EXPECT_EQ(ReadFile(folder.path() / "page.htm"), "new\r\n");
  EXPECT_TRUE(GetFileAttributesW(os::Wide(path).c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

  ASSERT_TRUE(SetFileAttributesW(os::Wide(path).c_str(), FILE_ATTRIBUTE_READONLY));
  os::PageFile file;
  EXPECT_FALSE(file.Create(path));
  EXPECT_EQ(ReadFile(folder.path() / "page.htm"), "new\r\n");
  SetFileAttributesW(os::Wide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// The page is written in place where it could not be replaced, and is whole: held
// open by another program with read and write sharing but not delete sharing (an
// editor, a viewer), which then reads the new page through its own handle; with
// another hard link, which shows the new page too. A page not committed gets its
// old bytes back, and nothing else is left in the folder.
TEST(Win32PageFile, WrittenInPlaceWhereItCannotBeReplaced) {
  TempFolder folder;
  const std::wstring held = os::Wide(folder.text() + "\\held.htm"),
                     linked = os::Wide(folder.text() + "\\linked.htm"),
                     other = os::Wide(folder.text() + "\\other.htm");
  testing_support::WriteFile(folder.path(), "held.htm", "old, held open");
  testing_support::WriteFile(folder.path(), "linked.htm", "old, linked");
  ASSERT_TRUE(CreateHardLinkW(other.c_str(), linked.c_str(), nullptr));
  HANDLE holder = CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  for (const std::wstring& page : {held, linked}) {
    const std::string path = os::Utf8(page);
    SCOPED_TRACE(path);
    const std::string old = ReadFile(fs::path(page));
    {
      os::PageFile file;
      ASSERT_TRUE(file.Create(path));
      EXPECT_TRUE(file.Write("a new page, longer than the old one\n", 36));
    }  // not committed
    EXPECT_EQ(ReadFile(fs::path(page)), old);
    os::PageFile file;
    ASSERT_TRUE(file.Create(path));
    EXPECT_TRUE(file.Write("new\n", 4));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(ReadFile(fs::path(page)), "new\r\n");
  }
  char seen[16] = {};
  DWORD got = 0;
  SetFilePointer(holder, 0, nullptr, FILE_BEGIN);
  ASSERT_TRUE(::ReadFile(holder, seen, sizeof seen - 1, &got, nullptr));
  EXPECT_EQ(std::string(seen, got), "new\r\n");
  CloseHandle(holder);
  EXPECT_EQ(ReadFile(folder.path() / "other.htm"), "new\r\n");
  EXPECT_EQ(os::ListPlainFiles(folder.text()),
            (std::vector<std::string>{"held.htm", "linked.htm", "other.htm"}));

  // Through a run, held open: the page is made and named as ever.
  testing_support::TempFolder here(true);
  testing_support::WriteFile(here.path(), "index.htm", "old");
  HANDLE page = CreateFileW((here.path() / "index.htm").wstring().c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(page, INVALID_HANDLE_VALUE);
  GallerySettings settings;
  settings.openWhenDone = false;
  testing_support::RecordingHost host;
  MakeGalleryLowHigh(settings, host);
  CloseHandle(page);
  EXPECT_EQ(host.messages, std::vector<std::string>{"Galerie index.htm vytvorena"});
  EXPECT_EQ(ReadFile(here.path() / "index.htm").rfind("<html>", 0), 0u);
}

// Under Wine, the Linux name of `path`; "" elsewhere.
std::wstring LinuxName(const fs::path& path) {
  using UnixName = char*(CDECL*)(const wchar_t*);
  const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  char* name = unixName != nullptr ? unixName(path.wstring().c_str()) : nullptr;
  if (name == nullptr) return std::wstring();
  const std::wstring wide = os::Wide(name);
  HeapFree(GetProcessHeap(), 0, name);
  return wide;
}

// Under Wine, starts the Linux program /bin/`program` with `arguments` (each in
// double quotes) and waits up to 5 seconds for `done`: Wine cannot wait for a Linux
// program itself.
bool RunLinux(const std::wstring& program, const std::vector<std::wstring>& arguments,
              const std::function<bool()>& done) {
  std::wstring command = program;
  for (const std::wstring& argument : arguments) command += L" \"" + argument + L"\"";
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process;
  if (!CreateProcessW((L"Z:\\bin\\" + program).c_str(), command.data(), nullptr, nullptr, FALSE, 0,
                      nullptr, nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  for (int i = 0; i < 500; ++i) {
    if (done()) return true;
    Sleep(10);
  }
  return false;
}

bool Exists(const fs::path& path) {
  return GetFileAttributesW(path.wstring().c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Makes `link` a symbolic link to the file `target` (relative to the link's folder):
// one of Windows' own where the user may make them, else under Wine a Linux link
// inside Wine's drive, made by Linux's ln, which Wine shows as the file it points
// to. False when neither can be made.
bool MakeFileLink(const fs::path& link, const std::string& target) {
  std::wstring windowsTarget = os::Wide(target);
  std::replace(windowsTarget.begin(), windowsTarget.end(), L'/', L'\\');
  constexpr DWORD kUnprivileged = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
  using CreateLink = BOOLEAN(WINAPI*)(const wchar_t*, const wchar_t*, DWORD);  // Vista's
  const auto createLink = reinterpret_cast<CreateLink>(reinterpret_cast<void (*)()>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "CreateSymbolicLinkW")));
  if (createLink != nullptr &&
      createLink(link.wstring().c_str(), windowsTarget.c_str(), kUnprivileged) && Exists(link)) {
    return true;  // Wine's CreateSymbolicLinkW says it made one, and makes nothing
  }
  const std::wstring linux = LinuxName(link);
  return !linux.empty() &&
         RunLinux(L"ln", {L"-s", os::Wide(target), linux}, [&] { return Exists(link); });
}

// Removes the link `link` itself. Wine's DeleteFileW would remove the file that a
// Linux link points to, and leave the link.
void RemoveFileLink(const fs::path& link) {
  const std::wstring linux = LinuxName(link);
  if (linux.empty()) {
    DeleteFileW(link.wstring().c_str());
  } else {
    RunLinux(L"rm", {L"-f", linux}, [&] { return !Exists(link); });
  }
}

// A page that is a symbolic link is written where the link points, in that folder
// or another, and the link stays; the new file is made beside the file it replaces.
TEST(Win32PageFile, LinkIsWrittenWhereItPoints) {
  TempFolder folder;
  WriteFile(folder.path(), "target.htm", "old");
  WriteFile(folder.path() / "sub", "real.htm", "old");
  struct Links {  // removed before the folder, while their files are still there
    fs::path folder;
    ~Links() {
      for (const char* name : {"link.htm", "far.htm"}) RemoveFileLink(folder / name);
    }
  } links{folder.path()};
  if (!MakeFileLink(folder.path() / "link.htm", "target.htm") ||
      !MakeFileLink(folder.path() / "far.htm", "sub/real.htm")) {
    GTEST_SKIP() << "no symbolic link can be made here";
  }
  ASSERT_EQ(ReadFile(folder.path() / "link.htm"), "old");  // it is followed when read
  for (const char* name : {"link.htm", "far.htm"}) {
    os::PageFile file;
    ASSERT_TRUE(file.Create(folder.text() + "\\" + name)) << name;
    EXPECT_TRUE(file.Write("new\n", 4));
    EXPECT_TRUE(file.Commit()) << name;
  }
  EXPECT_EQ(ReadFile(folder.path() / "target.htm"), "new\r\n");
  EXPECT_EQ(ReadFile(folder.path() / "sub" / "real.htm"), "new\r\n");
  // The links are still links: a write to the target shows through them.
  WriteFile(folder.path(), "target.htm", "newer");
  WriteFile(folder.path() / "sub", "real.htm", "newer");
  EXPECT_EQ(ReadFile(folder.path() / "link.htm"), "newer");
  EXPECT_EQ(ReadFile(folder.path() / "far.htm"), "newer");
  EXPECT_EQ(Sorted(os::ListPlainFiles(folder.text())),
            (std::vector<std::string>{"far.htm", "link.htm", "target.htm"}));
  EXPECT_EQ(os::ListPlainFiles((folder.path() / "sub").string()),
            std::vector<std::string>{"real.htm"});

  // A run names the page as typed, and writes through the link.
  const fs::path previous = fs::current_path();
  fs::current_path(folder.path());
  GallerySettings settings;
  settings.fileName = "link.htm";
  settings.title = "";
  settings.openWhenDone = false;
  RecordingHost host;
  MakeGalleryLowHigh(settings, host);
  fs::current_path(previous);
  EXPECT_EQ(host.messages, std::vector<std::string>{"Galerie link.htm vytvorena"});
  EXPECT_EQ(ReadFile(folder.path() / "target.htm"), GoldenPage("no_pictures.htm"));
  EXPECT_EQ(ReadFile(folder.path() / "link.htm"), GoldenPage("no_pictures.htm"));
}

// The command line as the C run-time splits it, with a quoted path's trailing
// backslash given back (its closing quote, escaped by it, would end the name in '"').
TEST(Win32CommandLine, Arguments) {
  const struct {
    const wchar_t* line;
    std::vector<std::string> arguments;
  } cases[] = {
      {L"fotoplet.exe", {}},
      {L"fotoplet.exe D:\\Fotky", {"D:\\Fotky"}},
      {L"fotoplet.exe \"D:\\Fotky 2024\\\"", {"D:\\Fotky 2024\\"}},
      {L"fotoplet.exe \"D:\\Fotky 2024\\\\\"", {"D:\\Fotky 2024\\"}},
      {L"fotoplet.exe \"C:\\\"", {"C:\\"}},
      {L"\"C:\\Program Files\\fotoplet.exe\" \"D:\\Dovolená 😀\"", {"D:\\Dovolená 😀"}},
      {L"fotoplet.exe a b", {"a", "b"}},
      {L"fotoplet.exe --help", {"--help"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(os::SplitCommandLine(c.line), c.arguments) << os::Utf8(c.line);
  }
}

}  // namespace
