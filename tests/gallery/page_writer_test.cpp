/*
 * Writes gallery pages into a temporary folder and compares what lands on disk with expected
 * bytes. In the tests that produce a page, BeginPage comes first with the path and settings, then
 * the entries if there are some, then EndPage; the file is read back after that, so the comparison
 * sees finished output. One test skips files and calls AppendPageText directly, since the same
 * value must come out differently as text, attribute or URL. The rest cover paths that cannot be
 * opened and a page of thousands of entries.
 */
#include "gallery/page_writer.h"

#include <gtest/gtest.h>

#include "os/os.h"
#include "test_support.h"

namespace {

using testing_support::GoldenPage;
using testing_support::PageEntries;
using testing_support::ReadFile;
using testing_support::TempFolder;

// With an empty title and no WriteEntry call, what remains is the fixed frame of the page, so a
// changed byte in it fails here.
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

// The values hold printf conversions such as %s, %d and %n: used as a format string they would be
// expanded or read missing arguments, so they must arrive literally.
TEST(GalleryPageWriter, EntriesAndValuesGoInUnchanged) {
  TempFolder folder;
  GallerySettings settings;
  settings.title = "%s %d <b>&amp;";  // the title is text: no entity added
  settings.bgColor = "%n";
  // An empty colour still gets its "#", giving alink="#".
  settings.alinkColor = "";
  GalleryPageWriter writer;
  const std::string path = folder.text() + os::kPathSeparator + "page.htm";
  ASSERT_TRUE(writer.BeginPage(path, settings));
  writer.WriteEntry({"h 1&2%s.jpg", "l 1&2.jpg", "alt%d"});
  // An empty high name gives a bare image with no link around it.
  writer.WriteEntry({"", "only.jpg", "only.jpg"});
  ASSERT_TRUE(writer.EndPage());

  const std::string page = ReadFile(folder.path() / "page.htm");
  EXPECT_NE(page.find("<title>%s %d <b>&amp;</title>\r\n"), std::string::npos);
  EXPECT_NE(page.find("<body bgcolor=\"#%n\" text=\"#C0C0C0\" link=\"#FFFFFF\" vlink=\"#C0C0C0\" "
                      "alink=\"#\">\r\n"),
            std::string::npos);
  EXPECT_EQ(PageEntries(page),
            (std::vector<std::string>{
                "<a href=\"high/h 1&2%s.jpg\"> <img src=\"low/l 1&2.jpg\" alt=\"alt%d\"></a>",
                "<img src=\"low/only.jpg\" alt=\"only.jpg\">"}));
}

// How each value reaches the page: Windows-1250 where the code page holds the
// character, and otherwise what the context needs so that it shows and links right.
TEST(GalleryPageWriter, EncodingOfValues) {
  struct Case {
    std::string value, text, alt, url;
  };
  // Literals are split after \x9E because a hex escape takes in every hex digit that follows, here
  // the "e". In the URL column a per-cent sign becomes %25 when two hex digits follow: in "%%41"
  // the first sign stays and the second is escaped, giving "%%2541", while "%2g" is left alone.
  const Case cases[] = {
      // Stay byte for byte what they always were.
      {"plain name.jpg", "plain name.jpg", "plain name.jpg", "plain name.jpg"},
      {"Růže ř.jpg",
       "R\xF9\x9E"
       "e \xF8.jpg",
       "R\xF9\x9E"
       "e \xF8.jpg",
       "R\xF9\x9E"
       "e \xF8.jpg"},
      {"50% off", "50% off", "50% off", "50% off"},  // a lone per-cent sign
      {"%d %", "%d %", "%d %", "%d %"},
      {"a & b", "a & b", "a & b", "a & b"},  // '&' before a space
      {"a\"b<c>", "a\"b<c>", "a&quot;b&lt;c&gt;", "a&quot;b&lt;c&gt;"},
      // Characters the code page lacks.
      {"crème", "cr&#232;me", "cr&#232;me", "cr%C3%A8me"},
      {"Søren", "S&#248;ren", "S&#248;ren", "S%C3%B8ren"},
      {"Дача", "&#1044;&#1072;&#1095;&#1072;", "&#1044;&#1072;&#1095;&#1072;",
       "%D0%94%D0%B0%D1%87%D0%B0"},
      {"✓ 😀", "&#10003; &#128512;", "&#10003; &#128512;", "%E2%9C%93 %F0%9F%98%80"},
      // Bytes that are not UTF-8.
      {"a\xFF\xC3z", "a&#65533;&#65533;z", "a&#65533;&#65533;z", "a%FF%C3z"},
      // What would end a path, start an escape or an entity.
      {"#2 a?b\\c", "#2 a?b\\c", "#2 a?b\\c", "%232 a%3Fb%5Cc"},
      {"a%20b %2g %%41", "a%20b %2g %%41", "a%20b %2g %%41", "a%2520b %2g %%2541"},
      {"tom&lt.x b&w &#1; a&", "tom&lt.x b&w &#1; a&", "tom&amp;lt.x b&amp;w &amp;#1; a&",
       "tom&amp;lt.x b&amp;w &amp;%231; a&"},
      {"tab\there\x7F", "tab\there\x7F", "tab\there\x7F", "tab%09here%7F"},
  };
  // Three separate strings start empty, so one context's output cannot mix with another's.
  for (const Case& c : cases) {
    std::string text, alt, url;
    AppendPageText(text, c.value, PageContext::kText);
    AppendPageText(alt, c.value, PageContext::kAttribute);
    AppendPageText(url, c.value, PageContext::kUrl);
    EXPECT_EQ(text, c.text) << c.value;
    EXPECT_EQ(alt, c.alt) << c.value;
    EXPECT_EQ(url, c.url) << c.value;
  }
}

// Names go into href and src as URLs and into alt as text; the title as text.
TEST(GalleryPageWriter, EntriesAndTitleAreEncoded) {
  TempFolder folder;
  GallerySettings settings;
  settings.title = "crème ✓";
  GalleryPageWriter writer;
  const std::string path = folder.text() + os::kPathSeparator + "page.htm";
  ASSERT_TRUE(writer.BeginPage(path, settings));
  // The same è (U+00E8, bytes C3 A8) is %C3%A8 in href but &#232; in alt, and "#" is escaped in
  // the URLs alone.
  writer.WriteEntry({"S55 #2 è.jpg", "S55 #2.jpg", "S55 #2.jpg è"});
  ASSERT_TRUE(writer.EndPage());
  const std::string page = ReadFile(folder.path() / "page.htm");
  EXPECT_NE(page.find("<title>cr&#232;me &#10003;</title>\r\n"), std::string::npos);
  EXPECT_EQ(PageEntries(page), std::vector<std::string>{"<a href=\"high/S55 %232 %C3%A8.jpg\"> "
                                                        "<img src=\"low/S55 %232.jpg\" "
                                                        "alt=\"S55 #2.jpg &#232;\"></a>"});
}

TEST(GalleryPageWriter, BeginPageFailsWhenTheFileCannotBeCreated) {
  TempFolder folder;
  GalleryPageWriter writer;
  const std::string sep = os::kPathSeparator;
  // A missing parent folder, a path ending in the separator and an empty path, tried in turn on
  // one writer.
  for (const std::string& path :
       {folder.text() + sep + "missing" + sep + "page.htm", folder.text() + sep, std::string()}) {
    EXPECT_FALSE(writer.BeginPage(path, GallerySettings())) << path;
  }
  // A failed start must leave nothing behind, not even the "missing" folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(GalleryPageWriter, LargePageIsWrittenWhole) {
  TempFolder folder;
  GalleryPageWriter writer;
  const std::string path = folder.text() + os::kPathSeparator + "page.htm";
  ASSERT_TRUE(writer.BeginPage(path, GallerySettings()));
  std::vector<std::string> expectedEntries;
  // About 260,000 bytes of entries; comparing the whole list in order shows a lost, repeated or
  // cut one.
  for (int i = 0; i < 5000; ++i) {
    const std::string name = "picture" + std::to_string(i) + ".jpg";
    writer.WriteEntry({"", name, name});
    expectedEntries.push_back("<img src=\"low/" + name + "\" alt=\"" + name + "\">");
  }
  ASSERT_TRUE(writer.EndPage());
  EXPECT_EQ(PageEntries(ReadFile(folder.path() / "page.htm")), expectedEntries);
}

}  // namespace
