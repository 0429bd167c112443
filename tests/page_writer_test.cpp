/*
 * Writes pages with BeginPage, any number of WriteEntry calls and EndPage, then reads the file
 * back and compares it byte for byte, line ends included. The file is read after EndPage has
 * reported success, as text may not have reached the disk before that. Each test has its own
 * folder and writer, so none depends on another.
 */
#include "gallery/page_writer.h"

#include <gtest/gtest.h>

#include "os/os.h"
#include "test_support.h"

namespace {

using testing_support::GoldenPage;
using testing_support::ReadFile;
using testing_support::TempFolder;

TEST(GalleryPageWriter, EmptyPageMatchesGolden) {
  TempFolder folder;
  GallerySettings settings;
  settings.title = "";
  GalleryPageWriter writer;
  const std::string path = folder.text() + os::kPathSeparator + "page.htm";
  ASSERT_TRUE(writer.BeginPage(path, settings));
  EXPECT_TRUE(writer.EndPage());
  EXPECT_EQ(ReadFile(folder.path() / "page.htm"), GoldenPage("no_pictures.htm"));
}

TEST(GalleryPageWriter, EntriesAndValuesGoInUnchanged) {
  TempFolder folder;
  GallerySettings settings;
  // Percent sequences would come out altered if a value were used as a printf format, and the
  // ready-made markup shows that the title is not escaped.
  settings.title = "%s %d <b>&amp;";
  settings.bgColor = "%n";
  settings.alinkColor = "";
  GalleryPageWriter writer;
  const std::string path = folder.text() + os::kPathSeparator + "page.htm";
  ASSERT_TRUE(writer.BeginPage(path, settings));
  writer.WriteEntry({"h 1&2%s.jpg", "l 1&2.jpg", "alt%d"});
  // An empty first name leaves out the link, so the picture stands alone.
  writer.WriteEntry({"", "only.jpg", "only.jpg"});
  ASSERT_TRUE(writer.EndPage());

  const std::string page = ReadFile(folder.path() / "page.htm");
  EXPECT_NE(page.find("<title>%s %d <b>&amp;</title>\r\n"), std::string::npos);
  EXPECT_NE(page.find("<body bgcolor=\"#%n\" text=\"#C0C0C0\" link=\"#FFFFFF\" vlink=\"#C0C0C0\" "
                      "alink=\"#\">\r\n"),
            std::string::npos);
  // One search from the paragraph's opening to the footer also proves the entries' order and that
  // nothing stands between them.
  EXPECT_NE(
      page.find("<p align=\"center\">\r\n"
                "<a href=\"high/h 1&2%s.jpg\"> <img src=\"low/l 1&2.jpg\" alt=\"alt%d\"></a>\r\n"
                "<img src=\"low/only.jpg\" alt=\"only.jpg\">\r\n</p>\r\n<br><hr>"),
      std::string::npos);
}

TEST(GalleryPageWriter, MarkupInNamesIsEscapedWhereNamesMayHoldIt) {
  TempFolder folder;
  GalleryPageWriter writer;
  const std::string path = folder.text() + os::kPathSeparator + "page.htm";
  ASSERT_TRUE(writer.BeginPage(path, GallerySettings()));
  writer.WriteEntry({"a\"b>.jpg", "<c>.jpg", "<c>.jpg\"x"});
  ASSERT_TRUE(writer.EndPage());
  // The names hold no ampersand: the test above expects that character unescaped whichever way
  // this constant is set.
  const std::string expected =
      os::kNamesMayHoldMarkup
          ? "<a href=\"high/a&quot;b&gt;.jpg\"> <img src=\"low/&lt;c&gt;.jpg\" "
            "alt=\"&lt;c&gt;.jpg&quot;x\"></a>\r\n"
          : "<a href=\"high/a\"b>.jpg\"> <img src=\"low/<c>.jpg\" alt=\"<c>.jpg\"x\"></a>\r\n";
  EXPECT_NE(ReadFile(folder.path() / "page.htm").find(expected), std::string::npos);
}

TEST(GalleryPageWriter, BeginPageFailsWhenTheFileCannotBeCreated) {
  TempFolder folder;
  GalleryPageWriter writer;
  const std::string sep = os::kPathSeparator;
  // A missing parent, a path that ends as a folder, and no path at all. One writer takes all
  // three, so a failed start must not spoil the next call.
  for (const std::string& path :
       {folder.text() + sep + "missing" + sep + "page.htm", folder.text() + sep, std::string()}) {
    EXPECT_FALSE(writer.BeginPage(path, GallerySettings())) << path;
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(GalleryPageWriter, LargePageIsWrittenWhole) {
  TempFolder folder;
  GalleryPageWriter writer;
  const std::string path = folder.text() + os::kPathSeparator + "page.htm";
  ASSERT_TRUE(writer.BeginPage(path, GallerySettings()));
  std::string expectedEntries;
  // The entries come to 272,780 bytes: 49 each for one-digit numbers, up to 55 for four-digit
  // ones.
  for (int i = 0; i < 5000; ++i) {
    const std::string name = "picture" + std::to_string(i) + ".jpg";
    writer.WriteEntry({"", name, name});
    expectedEntries += "<img src=\"low/" + name + "\" alt=\"" + name + "\">\r\n";
  }
  ASSERT_TRUE(writer.EndPage());
  const std::string page = ReadFile(folder.path() / "page.htm");
  const std::string head = "<p align=\"center\">\r\n";
  size_t start = page.find(head) + head.size();
  EXPECT_EQ(page.substr(start, expectedEntries.size()), expectedEntries);
  EXPECT_EQ(page.substr(start + expectedEntries.size(), 6), "</p>\r\n");
}

}  // namespace
