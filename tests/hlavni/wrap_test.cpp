// Messages broken into lines that fit a width: at spaces, then after path separators,
// then between characters; measured here in characters.
#include "hlavni/wrap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "text/utf8.h"

namespace {

int Characters(const std::string& text) { return static_cast<int>(text::CharCount(text)); }

TEST(WrapText, BreaksAtSpacesThenSeparatorsThenCharacters) {
  const struct {
    std::string text;
    int width;
    std::string wrapped;
  } cases[] = {
      {"Hotovo.", 10, "Hotovo."},
      {"Nelze zapsat do souboru", 10, "Nelze\nzapsat do\nsouboru"},
      {"Nelze zapsat", 5, "Nelze\nzapsa\nt"},  // a space that does not fit ends the line
      {"/home/uzivatel/fotky/dovolena", 12, "/home/\nuzivatel/\nfotky/\ndovolena"},
      {"C:\\fotky\\leto", 9, "C:\\fotky\\\nleto"},
      {"abcdefghijkl", 5, "abcde\nfghij\nkl"},
      {"čččččč", 4, "čččč\nčč"},  // whole characters, not bytes
      {"ab    cd", 3, "ab\ncd"},  // the spaces at a break go
      {"ab   ", 2, "ab"},
      {"abc", 0, "a\nb\nc"},  // a character wider than the line stands alone
      {"Hotovo.\nStránka index.htm", 30, "Hotovo.\nStránka index.htm"},
      {"Hotovo.\n\nStránka index.htm", 9, "Hotovo.\n\nStránka\nindex.htm"},
      {"Nelze zapsat do souboru /tmp/galerie/leto/index.htm", 16,
       "Nelze zapsat do\nsouboru\n/tmp/galerie/\nleto/index.htm"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string wrapped = WrapText(c.text, c.width, Characters);
    EXPECT_EQ(wrapped, c.wrapped);
    for (std::size_t at = 0; at <= wrapped.size();) {  // every line fits, or is one character
      std::size_t end = wrapped.find('\n', at);
      if (end == std::string::npos) end = wrapped.size();
      const std::string line = wrapped.substr(at, end - at);
      EXPECT_TRUE(Characters(line) <= c.width || Characters(line) == 1) << line;
      at = end + 1;
    }
  }
}

// With a most of lines, a line that would take more is shortened in the middle and
// then wrapped, within that many lines; the other lines are wrapped as they are.
TEST(WrapText, ShortensALineThatWouldTakeTooManyLines) {
  const std::string path = "/" + std::string(200, 'a') + "/konec.jpg";
  const std::string wrapped = WrapText(path + "\nnelze otevřít", 20, Characters, 3);
  const std::size_t reason = wrapped.rfind('\n');
  ASSERT_NE(reason, std::string::npos);
  EXPECT_EQ(wrapped.substr(reason + 1), "nelze otevřít");
  const std::string shown = wrapped.substr(0, reason);
  EXPECT_LE(std::count(shown.begin(), shown.end(), '\n'), 2);  // three lines at most
  std::string joined = shown;  // the shortened line, its breaks taken out
  joined.erase(std::remove(joined.begin(), joined.end(), '\n'), joined.end());
  EXPECT_EQ(joined.substr(0, 5), "/aaaa");
  EXPECT_EQ(joined.substr(joined.size() - 10), "/konec.jpg");
  EXPECT_NE(joined.find("…"), std::string::npos);
  // Without a most, the same line takes every line it needs.
  const std::string whole = WrapText(path, 20, Characters);
  EXPECT_GT(std::count(whole.begin(), whole.end(), '\n'), 3);
}

TEST(ShortenInTheMiddle, KeepsBothEndsOfWhatDoesNotFit) {
  const struct {
    std::string line;
    int width;
    std::string shortened;
  } cases[] = {
      {"/home/fotky", 11, "/home/fotky"},       // fits: whole
      {"/home/fotky/leto", 11, "/home…/leto"},  // five characters of each end
      {"/home/fotky/leto", 10, "/hom…leto"},    // as many of each end
      {"čččččččč/ř", 5, "čč…/ř"},               // whole characters, not bytes
      {"abcdef", 1, "…"},                       // nothing more fits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ShortenInTheMiddle(c.line, c.width, Characters), c.shortened);
  }
  // A path of 5000 characters: what is left fits, and it keeps its start and its end.
  const std::string path = "/" + std::string(4990, 'a') + "/konec.jpg";
  const std::string shortened = ShortenInTheMiddle(path, 60, Characters);
  EXPECT_EQ(Characters(shortened), 59);
  EXPECT_EQ(shortened.substr(0, 5), "/aaaa");
  EXPECT_EQ(shortened.substr(shortened.size() - 10), "/konec.jpg");
}

}  // namespace
