// Messages broken into lines that fit a width: at spaces, then after path separators,
// then between characters; measured here in characters.
#include "hlavni/wrap.h"

#include <gtest/gtest.h>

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
