#include "gallery/runs.h"

#include <gtest/gtest.h>

#include <set>

#include "failing_allocation.h"
#include "os/os.h"
#include "test_support.h"

namespace {

using testing_support::Everything;
using testing_support::GoldenPage;
using testing_support::ReadFile;
using testing_support::RecordingHost;
using testing_support::TempFolder;
using testing_support::WriteFile;
namespace fs = std::filesystem;

const std::string kCannotWrite = "Chyba!\nNelze zapsat do souboru(vytvořit soubor) ";

GallerySettings Quiet() {
  GallerySettings settings;
  settings.openWhenDone = false;
  return settings;
}

// The entries of the page at `path`.
std::vector<std::string> Entries(const fs::path& page) {
  return testing_support::PageEntries(ReadFile(page));
}

TEST(LowHighRun, PageMatchesGolden) {
  TempFolder here(true);
  WriteFile("low", "a b&c.jpg");
  WriteFile("low", "ABCDEFGHIJKL.jpg");
  WriteFile("low", "Růže.jpg");
  WriteFile("low", "notes.txt");
  WriteFile("high", "ABCDEFGHIJKLxyz.jpg");
  WriteFile(".", "ABCDEFGHIJKLzzz.jpg");  // beside the folders: never listed
  GallerySettings settings = Quiet();
  settings.title = "%d 50% off";
  settings.bgColor = "";
  RecordingHost host;
  MakeGalleryLowHigh(settings, host);
  EXPECT_EQ(ReadFile("index.htm"), GoldenPage("low_high.htm"));
  EXPECT_EQ(host.messages, std::vector<std::string>{"Galerie index.htm vytvorena"});
  EXPECT_TRUE(host.opened.empty());
}

TEST(LowHighRun, DefaultSettingsOpenIndexHtm) {
  TempFolder here(true);
  RecordingHost host;
  MakeGalleryLowHigh(GallerySettings(), host);  // no "low", no "high": an empty gallery
  EXPECT_EQ(host.opened, std::vector<std::string>{"index.htm"});
  EXPECT_TRUE(host.messages.empty());
  GallerySettings empty = Quiet();
  empty.title = "";
  MakeGalleryLowHigh(empty, host);
  EXPECT_EQ(ReadFile("index.htm"), GoldenPage("no_pictures.htm"));
}

// A page the shell cannot take is still made: both runs then say so, naming it, as
// with the check box off, after asking the shell once.
TEST(Runs, PageThatCannotBeOpenedIsToldAsMade) {
  TempFolder here(true);
  WriteFile("low", "IMG_0001.jpg");
  WriteFile("chosen", "IMG_0001_big.jpg");
  RecordingHost host;
  host.opens = false;
  MakeGalleryLowHigh(GallerySettings(), host);
  const std::string chosen = (here.path() / "chosen").string();
  MakeGalleryHighLow(GallerySettings(), chosen, (here.path() / "low").string(), host);
  const std::string inChosen = chosen + os::kPathSeparator + "index.htm";
  EXPECT_EQ(host.opened, (std::vector<std::string>{"index.htm", inChosen}));
  EXPECT_EQ(host.messages, (std::vector<std::string>{"Galerie index.htm vytvorena",
                                                     "Galerie " + inChosen + " vytvorena"}));
  EXPECT_NE(ReadFile("index.htm").find("IMG_0001.jpg"), std::string::npos);
  EXPECT_NE(ReadFile(here.path() / "chosen" / "index.htm").find("IMG_0001_big.jpg"),
            std::string::npos);
}

TEST(LowHighRun, UncreatablePageGivesBothMessagesAndNothingElse) {
  const std::string sep = os::kPathSeparator;
  std::vector<std::string> names = {"", "missing" + sep + "index.htm", "low"};
#ifdef _WIN32  // devices, whatever the extension
  names.insert(names.end(), {"CON", "nul.htm", "LPT1.txt"});
#endif
  for (const std::string& name : names) {
    TempFolder here(true);
    WriteFile("low", "ABCDEFGHIJKL.jpg");
    GallerySettings settings;
    settings.fileName = name;
    RecordingHost host;
    MakeGalleryLowHigh(settings, host);
    EXPECT_EQ(host.messages, (std::vector<std::string>{kCannotWrite + name, "nejde"})) << name;
    EXPECT_TRUE(host.opened.empty());
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << name;
  }
}

TEST(LowHighRun, PairsByPrefixFirstMatchAndLetterCase) {
  TempFolder here(true);
  WriteFile("low", "ABCDEFGHIJKL.jpg");
  WriteFile("low", "abc.jpg");  // shorter than 11: pattern "abc.jpg*.jpg"
  WriteFile("low", "nopartner01.jpg");
  WriteFile("low", "lowercase01x.jpg");
  WriteFile("high", "ABCDEFGHIJKa-first.jpg");  // twelfth character differs
  WriteFile("high", "ABCDEFGHIJKb-second.jpg");
  WriteFile("high", "ABC.JPG.jpg");
  WriteFile("high", "LOWERCASE01Y-big.JPG");
  WriteFile("high", "nopartner01.png");
  WriteFile("high", "nopartner01");
  RecordingHost host;
  MakeGalleryLowHigh(Quiet(), host);
  EXPECT_EQ(Entries("index.htm"),
            (std::vector<std::string>{
                "<a href=\"high/ABC.JPG.jpg\"> <img src=\"low/abc.jpg\" alt=\"abc.jpg\"></a>",
                "<a href=\"high/ABCDEFGHIJKa-first.jpg\"> <img src=\"low/ABCDEFGHIJKL.jpg\" "
                "alt=\"ABCDEFGHIJKL.jpg-first\"></a>",
                "<a href=\"high/LOWERCASE01Y-big.JPG\"> <img src=\"low/lowercase01x.jpg\" "
                "alt=\"lowercase01x.jpg-big\"></a>",
                "<img src=\"low/nopartner01.jpg\" alt=\"nopartner01.jpg\">",
            }));
}

// A thumbnail's own photo, by its very name (letter case aside), is its partner
// before any other photo of its prefix: camera names of 8.3 form, which the prefix
// and the ending alone never match, short names, and dated names of which many
// share 11 characters. Where no photo has the thumbnail's name, the first match
// of the prefix stands. The alt text is made as for any partner.
TEST(LowHighRun, OwnPhotoFirstMatchesGolden) {
  TempFolder here(true);
  for (const char* low : {"DSC_0001.JPG", "DSC_0002.JPG", "a.jpg", "img_20240714_101502.jpg",
                          "IMG_20240714_120000.jpg", "IMG_20240715_080000_x.jpg"}) {
    WriteFile("low", low);
  }
  for (const char* high :
       {"DSC_0001.JPG", "dsc_0002.jpg", "a.jpg", "IMG_20240710_090000.jpg",
        "IMG_20240714_101502.JPG", "IMG_20240714_999999.jpg", "IMG_20240715_080000.jpg"}) {
    WriteFile("high", high);
  }
  RecordingHost host;
  MakeGalleryLowHigh(Quiet(), host);
  EXPECT_EQ(ReadFile("index.htm"), GoldenPage("own_photo.htm"));
  EXPECT_EQ(
      Entries("index.htm"),
      (std::vector<std::string>{
          "<a href=\"high/a.jpg\"> <img src=\"low/a.jpg\" alt=\"a.jpg\"></a>",
          "<a href=\"high/DSC_0001.JPG\"> <img src=\"low/DSC_0001.JPG\" alt=\"DSC_0001.JPG\"></a>",
          "<a href=\"high/dsc_0002.jpg\"> <img src=\"low/DSC_0002.JPG\" alt=\"DSC_0002.JPG\"></a>",
          // Its own photo, although IMG_20240710_... comes first in the folder.
          "<a href=\"high/IMG_20240714_101502.JPG\"> <img src=\"low/img_20240714_101502.jpg\" "
          "alt=\"img_20240714_101502.jpg_101502\"></a>",
          // No photo of its name: the first of its prefix.
          "<a href=\"high/IMG_20240710_090000.jpg\"> <img src=\"low/IMG_20240714_120000.jpg\" "
          "alt=\"IMG_20240714_120000.jpg_090000\"></a>",
          "<a href=\"high/IMG_20240710_090000.jpg\"> <img src=\"low/IMG_20240715_080000_x.jpg\" "
          "alt=\"IMG_20240715_080000_x.jpg_090000\"></a>",
      }));
}

#ifndef _WIN32  // names that differ only in letter case, which Windows folders cannot hold
// A photo named byte for byte as its thumbnail comes before its case twin, which
// comes first in the folder; a thumbnail without an exact photo takes the first twin.
TEST(LowHighRun, ExactNameBeforeItsCaseTwin) {
  TempFolder here(true);
  WriteFile("low", "dsc_0001.jpg");
  WriteFile("low", "Dsc_0002.jpg");
  for (const char* high : {"DSC_0001.JPG", "dsc_0001.jpg", "DSC_0002.JPG", "dsc_0002.jpg"}) {
    WriteFile("high", high);
  }
  RecordingHost host;
  MakeGalleryLowHigh(Quiet(), host);
  EXPECT_EQ(
      Entries("index.htm"),
      (std::vector<std::string>{
          "<a href=\"high/dsc_0001.jpg\"> <img src=\"low/dsc_0001.jpg\" alt=\"dsc_0001.jpg\"></a>",
          "<a href=\"high/DSC_0002.JPG\"> <img src=\"low/Dsc_0002.jpg\" alt=\"Dsc_0002.jpg\"></a>",
      }));
}
#endif

// The high-to-low run keeps pairing by the prefix alone: a photo whose thumbnail
// of the same name is not the first of its prefix links to that first one.
TEST(HighLowRun, PairsByPrefixEvenWhenItsOwnNameIsThere) {
  TempFolder root;
  const fs::path chosen = root.path() / "chosen", all = root.path() / "all";
  WriteFile(chosen, "IMG_20240714_101502.jpg");
  WriteFile(all, "IMG_20240710_090000.jpg");
  WriteFile(all, "IMG_20240714_101502.jpg");
  RecordingHost host;
  MakeGalleryHighLow(Quiet(), chosen.string(), all.string(), host);
  EXPECT_EQ(Entries(chosen / "index.htm"),
            std::vector<std::string>{"<a href=\"high/IMG_20240714_101502.jpg\"> <img "
                                     "src=\"low/IMG_20240710_090000.jpg\" "
                                     "alt=\"IMG_20240714_101502.jpg0_090000\"></a>"});
}

TEST(LowHighRun, WithoutHighEveryEntryIsUnlinked) {
  TempFolder here(true);
  WriteFile("low", "one.jpg");
  WriteFile("low", "two.JPG");
  RecordingHost host;
  MakeGalleryLowHigh(Quiet(), host);
  EXPECT_EQ(Entries("index.htm"), (std::vector<std::string>{
                                      "<img src=\"low/one.jpg\" alt=\"one.jpg\">",
                                      "<img src=\"low/two.JPG\" alt=\"two.JPG\">",
                                  }));
}

TEST(LowHighRun, NameWithFolderPartWritesIntoThatFolder) {
  TempFolder here(true);
  fs::create_directory("out");
  GallerySettings settings = Quiet();
  settings.fileName = std::string("out") + os::kPathSeparator + "g.htm";
  RecordingHost host;
  MakeGalleryLowHigh(settings, host);
  EXPECT_TRUE(fs::exists("out/g.htm"));
  EXPECT_EQ(host.messages, std::vector<std::string>{"Galerie " + settings.fileName + " vytvorena"});
}

// A page name that ends with dots or spaces: Windows stores the page without them,
// and both runs name and open the page as stored; elsewhere the name is kept.
TEST(Runs, PageNameEndingWithDotsOrSpaces) {
  const struct {
    std::string typed, onWindows;
  } cases[] = {
      {"index.htm.", "index.htm"},
      {"index.htm ", "index.htm"},
      {"výlet.htm . .", "výlet.htm"},
      {"a. b.htm", "a. b.htm"},
  };
  for (const auto& c : cases) {
#ifdef _WIN32
    const std::string stored = c.onWindows;
#else
    const std::string stored = c.typed;
#endif
    TempFolder here(true);
    fs::create_directory("high");
    GallerySettings settings = Quiet();
    settings.fileName = c.typed;
    RecordingHost host;
    MakeGalleryLowHigh(settings, host);
    const std::string inHigh = here.text() + os::kPathSeparator + "high";
    MakeGalleryHighLow(settings, inHigh, inHigh, host);
    EXPECT_EQ(host.messages, (std::vector<std::string>{
                                 "Galerie " + stored + " vytvorena",
                                 "Galerie " + inHigh + os::kPathSeparator + stored + " vytvorena"}))
        << c.typed;
    EXPECT_EQ(os::ListPlainFiles("."), std::vector<std::string>{stored}) << c.typed;
    EXPECT_EQ(os::ListPlainFiles("high"), std::vector<std::string>{stored}) << c.typed;
    settings.openWhenDone = true;
    MakeGalleryLowHigh(settings, host);
    EXPECT_EQ(host.opened, std::vector<std::string>{stored}) << c.typed;
  }
}

TEST(HighLowRun, PageMatchesGoldenAndFoldersAreCreated) {
  TempFolder root;
  const fs::path chosen = root.path() / "chosen", all = root.path() / "all";
  WriteFile(chosen, "ABCDEFGHIJKLxyz.jpg");
  WriteFile(chosen, "b&w photo.jpg");
  WriteFile(all, "ABCDEFGHIJKL.jpg");
  GallerySettings settings = Quiet();
  settings.title = "Výlet";
  RecordingHost host;
  MakeGalleryHighLow(settings, chosen.string(), all.string(), host);
  const std::string page = chosen.string() + os::kPathSeparator + "index.htm";
  EXPECT_EQ(ReadFile(chosen / "index.htm"), GoldenPage("high_low.htm"));
  EXPECT_TRUE(fs::is_directory(chosen / "low"));
  EXPECT_TRUE(fs::is_directory(chosen / "high"));
  EXPECT_EQ(host.messages, std::vector<std::string>{"Galerie " + page + " vytvorena"});

  // A second run overwrites the page and finds the folders there.
  settings.title = "second";
  settings.openWhenDone = true;
  MakeGalleryHighLow(settings, chosen.string(), all.string(), host);
  EXPECT_NE(ReadFile(chosen / "index.htm").find("<title>second</title>"), std::string::npos);
  EXPECT_EQ(host.opened, std::vector<std::string>{page});
}

// A folder that ends in its separator, as a drive's root does in the lists
// ("C:\\"): the page is named with one separator before its name wherever it is
// shown or used, and the folders are made beside it.
TEST(HighLowRun, FolderEndingInItsSeparatorKeepsOne) {
  TempFolder root;
  const fs::path chosen = root.path() / "chosen";
  WriteFile(chosen, "IMG_0001.jpg");
  const std::string page = chosen.string() + os::kPathSeparator + "index.htm";
  for (const bool open : {false, true}) {
    GallerySettings settings = Quiet();
    settings.openWhenDone = open;
    RecordingHost host;
    MakeGalleryHighLow(settings, chosen.string() + os::kPathSeparator, root.text(), host);
    if (open) {
      EXPECT_EQ(host.opened, std::vector<std::string>{page});
    } else {
      EXPECT_EQ(host.messages, std::vector<std::string>{"Galerie " + page + " vytvorena"});
    }
  }
  EXPECT_TRUE(fs::is_directory(chosen / "low"));
  EXPECT_TRUE(fs::is_directory(chosen / "high"));
  const struct {
    std::string folder, name, path;
  } joins[] = {
      {"C:" + std::string(os::kPathSeparator), "index.htm",
       "C:" + std::string(os::kPathSeparator) + "index.htm"},
      {"/", "index.htm", "/index.htm"},
      {"fotky", "index.htm", "fotky" + std::string(os::kPathSeparator) + "index.htm"},
      {"fotky/", "low", "fotky/low"},
  };
  for (const auto& join : joins) EXPECT_EQ(os::InFolder(join.folder, join.name), join.path);
}

TEST(HighLowRun, SameFolderOnBothSidesAndLetterCase) {
  TempFolder root;
  const fs::path both = root.path() / "both";
  WriteFile(both, "ABCDEFGHIJKLmore.jpg");
  WriteFile(both, "MNOPQRSTUVWX.jpg");
  WriteFile(both, "mnopqrstuvwY.jpg");
  RecordingHost host;
  MakeGalleryHighLow(Quiet(), both.string(), both.string(), host);
  EXPECT_EQ(Entries(both / "index.htm"),
            (std::vector<std::string>{
                // Finds itself first: unlinked, under its own name.
                "<img src=\"low/ABCDEFGHIJKLmore.jpg\" alt=\"ABCDEFGHIJKLmore.jpgLmore\">",
                "<img src=\"low/MNOPQRSTUVWX.jpg\" alt=\"MNOPQRSTUVWX.jpgX\">",
                // Finds the other first: equal but for case is another name, so linked.
                "<a href=\"high/mnopqrstuvwY.jpg\"> <img src=\"low/MNOPQRSTUVWX.jpg\" "
                "alt=\"mnopqrstuvwY.jpgX\"></a>",
            }));
}

TEST(HighLowRun, UncreatablePageGivesOneMessageAndNoFolders) {
  TempFolder root;
  const fs::path missing = root.path() / "missing";
  for (const std::string& name : {std::string("index.htm"), std::string()}) {
    const std::string highDir = name.empty() ? root.text() : missing.string();
    GallerySettings settings;
    settings.fileName = name;
    RecordingHost host;
    MakeGalleryHighLow(settings, highDir, root.text(), host);
    EXPECT_EQ(host.messages,
              std::vector<std::string>{kCannotWrite + highDir + os::kPathSeparator + name});
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(fs::is_empty(root.path())) << name;
  }
}

// A page that would take the place of the folder "low" or "high" that the run makes
// beside it is refused with the page's message; nothing is written. A name that
// only looks alike is a page like any other.
TEST(HighLowRun, PageNamedLikeItsFoldersIsRefused) {
  const std::string sep = os::kPathSeparator;
  std::vector<std::string> refused = {
      "low", "HIGH", "High", "." + sep + "low", "sub" + sep + ".." + sep + "high", "low" + sep};
#ifdef _WIN32
  refused.insert(refused.end(), {"low.", "high ", "./High"});
#endif
  for (const std::string& name : refused) {
    TempFolder root;
    WriteFile(root.path(), "IMG_0001.jpg");
    GallerySettings settings = Quiet();
    settings.fileName = name;
    RecordingHost host;
    MakeGalleryHighLow(settings, root.text(), root.text(), host);
    EXPECT_EQ(host.messages,
              std::vector<std::string>{kCannotWrite + os::StoredName(root.text() + sep + name)})
        << name;
    EXPECT_EQ(Everything(root.path()), std::set<std::string>{"IMG_0001.jpg"}) << name;
  }
  for (const std::string& name :
       {std::string("lowx"), std::string("low.htm"), "sub" + sep + "low", ".." + sep + "low"}) {
    TempFolder root;
    const fs::path chosen = root.path() / "chosen";
    WriteFile(chosen / "sub", "IMG_0001.jpg");
    GallerySettings settings = Quiet();
    settings.fileName = name;
    RecordingHost host;
    MakeGalleryHighLow(settings, chosen.string(), chosen.string(), host);
    EXPECT_EQ(host.messages,
              std::vector<std::string>{"Galerie " + chosen.string() + sep + name + " vytvorena"})
        << name;
    EXPECT_TRUE(fs::is_regular_file(chosen / fs::u8path(name))) << name;
    EXPECT_TRUE(fs::is_directory(chosen / "low")) << name;
  }
}

// A list whose folder is gone hands the run no directory: the run must not write
// into the root or the current directory instead.
TEST(HighLowRun, ListWithoutDirectoryWritesNothing) {
  TempFolder here(true);
  const std::string folder = here.text();
  struct Case {
    std::string highDir, lowDir, shown;
  };
  const std::string page = folder + os::kPathSeparator + "index.htm";
  for (const Case& c :
       {Case{"", folder, "index.htm"}, Case{folder, "", page}, Case{"", "", "index.htm"}}) {
    RecordingHost host;
    MakeGalleryHighLow(GallerySettings(), c.highDir, c.lowDir, host);
    EXPECT_EQ(host.messages, std::vector<std::string>{kCannotWrite + c.shown});
    EXPECT_TRUE(host.opened.empty());
    EXPECT_TRUE(fs::is_empty(here.path()));
  }
  EXPECT_FALSE(fs::exists(fs::path(os::kPathSeparator) / "index.htm"));
}

// Names pair by their first eleven characters, not bytes, and by the letter case
// of every alphabet; the alt text takes the partner's characters.
TEST(LowHighRun, PairsByCharactersInEveryAlphabet) {
  TempFolder here(true);
  WriteFile("low", "Дача_000001 лето.jpg");
  WriteFile("low", "été_0000001.jpg");
  WriteFile("low", "😀😀😀😀😀😀😀😀😀😀😀.jpg");
  WriteFile("low", "жук_0000001.jpg");
  WriteFile("high", "ДАЧА_000001Xвелка.jpg");
  WriteFile("high", "ÉTÉ_0000001 velká.JPG");
  WriteFile("high", "😀😀😀😀😀😀😀😀😀😀😀 big.jpg");
  WriteFile("high", "жук_000000.jpg");  // ten characters in common only
  RecordingHost host;
  MakeGalleryLowHigh(Quiet(), host);
  EXPECT_EQ(
      Entries("index.htm"),
      (std::vector<std::string>{
          // É and é are in the code page: their bytes.
          "<a href=\"high/\xC9T\xC9_0000001 velk\xE1.JPG\"> <img src=\"low/\xE9t\xE9_0000001.jpg\" "
          "alt=\"\xE9t\xE9_0000001.jpgvelk\xE1\"></a>",
          "<a href=\"high/%D0%94%D0%90%D0%A7%D0%90_000001X%D0%B2%D0%B5%D0%BB%D0%BA%D0%B0.jpg\"> "
          "<img src=\"low/%D0%94%D0%B0%D1%87%D0%B0_000001 %D0%BB%D0%B5%D1%82%D0%BE.jpg\" "
          "alt=\"&#1044;&#1072;&#1095;&#1072;_000001 &#1083;&#1077;&#1090;&#1086;.jpg&#1074;&#1077;"
          "&#1083;&#1082;&#1072;\"></a>",
          "<img src=\"low/%D0%B6%D1%83%D0%BA_0000001.jpg\" "
          "alt=\"&#1078;&#1091;&#1082;_0000001.jpg\">",
          "<a "
          "href=\"high/%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80%F0%"
          "9F%98%80%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80 big.jpg\"> <img "
          "src=\"low/"
          "%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80%F0%9F%98%"
          "80%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80%F0%9F%98%80.jpg\" "
          "alt=\"&#128512;&#128512;&#128512;"
          "&#128512;&#128512;&#128512;&#128512;&#128512;&#128512;&#128512;&#128512;.jpgbig\"></a>",
      }));
}

TEST(HighLowRun, MissingLowFolderLeavesEveryEntryUnlinked) {
  TempFolder root;
  WriteFile(root.path() / "chosen", "IMG_0001_big.jpg");
  RecordingHost host;
  MakeGalleryHighLow(Quiet(), (root.path() / "chosen").string(), (root.path() / "none").string(),
                     host);
  EXPECT_EQ(
      Entries(root.path() / "chosen" / "index.htm"),
      std::vector<std::string>{"<img src=\"low/IMG_0001_big.jpg\" alt=\"IMG_0001_big.jpg\">"});
}

// Every entry in `folder`, hidden ones too: nothing left behind goes unnoticed.
// A run records how many allocations it made by the time it opens the page.
struct CountingHost : RecordingHost {
  long allocations = -1;
  bool OpenDocument(const std::string& path) override {
    if (allocations < 0) allocations = testing_support::AllocationsSince();
    return RecordingHost::OpenDocument(path);
  }
};

// Whichever allocation of a run fails, the run tells the user that the page was not
// written, naming it; the old page stays byte for byte, the new file is gone, and
// the high-to-low run has made no folders. Each allocation is made to fail in turn.
TEST(Runs, OutOfMemoryAnywhereKeepsTheOldPage) {
  const std::string old = "<html>an older page, edited by hand\r\n";
  for (const bool lowHigh : {true, false}) {
    SCOPED_TRACE(lowHigh ? "low to high" : "high to low");
    TempFolder here(true);
    const fs::path pageFolder = lowHigh ? here.path() : here.path() / "chosen";
    WriteFile(lowHigh ? "low" : "chosen", "ABCDEFGHIJKL.jpg");
    WriteFile(lowHigh ? "low" : "chosen", "Růže.jpg");
    WriteFile(lowHigh ? "high" : "all", "ABCDEFGHIJKLxyz.jpg");
    WriteFile(pageFolder, "index.htm", old);
    const std::string chosen = pageFolder.string(), all = (here.path() / "all").string();
    const std::string page = lowHigh ? "index.htm" : chosen + os::kPathSeparator + "index.htm";
    const std::set<std::string> before = Everything(pageFolder);
    const std::vector<std::string> failed =
        lowHigh ? std::vector<std::string>{kCannotWrite + page, "nejde"}
                : std::vector<std::string>{kCannotWrite + page};
    const GallerySettings settings;  // made before any allocation is counted
    auto run = [&](CountingHost& host) {
      if (lowHigh) {
        MakeGalleryLowHigh(settings, host);
      } else {
        MakeGalleryHighLow(settings, chosen, all, host);
      }
    };

    CountingHost whole;
    testing_support::FailAllocationAfter(-1);
    run(whole);
    ASSERT_EQ(whole.opened, std::vector<std::string>{page});
    const std::string written = ReadFile(pageFolder / "index.htm");
    ASSERT_NE(written, old);
    ASSERT_GT(whole.allocations, 10);

    for (long at = 0; at < whole.allocations; ++at) {
      WriteFile(pageFolder, "index.htm", old);
      std::error_code ignored;
      if (!lowHigh)
        fs::remove(pageFolder / "low", ignored), fs::remove(pageFolder / "high", ignored);
      CountingHost host;
      testing_support::FailAllocationAfter(at);
      run(host);
      testing_support::FailAllocationAfter(-1);
      if (!host.opened.empty()) {
        // Only the folders' making comes after the page, and its failure is ignored.
        EXPECT_FALSE(lowHigh) << "allocation " << at;
        EXPECT_EQ(ReadFile(pageFolder / "index.htm"), written) << "allocation " << at;
        continue;
      }
      EXPECT_EQ(host.messages, failed) << "allocation " << at;
      EXPECT_EQ(ReadFile(pageFolder / "index.htm"), old) << "allocation " << at;
      EXPECT_EQ(Everything(pageFolder), before) << "allocation " << at;
    }
  }
}

// A page that cannot be finished (a write refused half-way stands for a full disk):
// the old page is kept as it was, and nothing else is left in its folder.
TEST(Runs, PageNotEndedLeavesTheOldPage) {
  TempFolder here(true);
  WriteFile(".", "index.htm", "old");
  const std::set<std::string> before = Everything(".");
  GallerySettings untitled;
  untitled.title = "";
  {
    GalleryPageWriter writer;
    ASSERT_TRUE(writer.BeginPage("index.htm", untitled));
    writer.WriteEntry(PageEntry{"", "a.jpg", "a.jpg"});
    EXPECT_EQ(ReadFile("index.htm"), "old");
  }  // never ended
  EXPECT_EQ(ReadFile("index.htm"), "old");
  EXPECT_EQ(Everything("."), before);
  GalleryPageWriter writer;
  ASSERT_TRUE(writer.BeginPage("index.htm", untitled));
  EXPECT_TRUE(writer.EndPage());
  EXPECT_EQ(ReadFile("index.htm"), GoldenPage("no_pictures.htm"));
  EXPECT_EQ(Everything("."), before);
}

}  // namespace
