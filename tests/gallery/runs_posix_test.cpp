// Both runs on POSIX systems, over names and folders that only POSIX systems give:
// stars and question marks in names, folders that may not be read.
#include <gtest/gtest.h>

#include <map>
#include <set>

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

// Every folder a run reads is read, or the run fails with a message naming the
// folder and the page, and the old page stays (nor does the high-to-low run make
// its folders): a thumbnail, photo or partner folder that is there but may not be
// read, or is a loop of links.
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

}  // namespace
