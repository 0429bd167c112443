// Texts that do not fit, as the Qt window shows them: messages broken into lines at
// spaces, then after path separators, then between characters (measured here in
// characters); a message line too long for its box shortened in the middle, a
// directory list's row and path label shortened, each with Qt's one ellipsis "…".
#include "hlavni/qt/wrap.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <string>

#include "hlavni/form.h"
#include "hlavni/qt/directory_view.h"
#include "hlavni/qt/message_box.h"
#include "hlavni/qt/style.h"
#include "on_display.h"
#include "test_support.h"
#include "text/utf8.h"

namespace {

namespace fs = std::filesystem;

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

// Whether `text` is valid UTF-8 and shows no U+FFFD: no character was cut in two.
bool WholeCharacters(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    if (text::IsInvalidByte(text::Decode(text, at))) return false;
  }
  return text.find("\xEF\xBF\xBD") == std::string::npos;
}

std::string WithoutBreaks(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\n'), text.end());
  return text;
}

class Shortened : public window_testing::OnDisplay {};

// A message line that would take more than four lines of the box is shortened in the
// middle and then wrapped, within those lines; the other lines are wrapped as they are.
TEST_F(Shortened, MessageLineKeepsBothEnds) {
  const std::string path = "/" + std::string(200 * 5, 'a') + "/konec.jpg";
  const std::string wrapped = qt::MessageLines(path + "\nnelze otevřít");
  const std::size_t reason = wrapped.rfind('\n');
  ASSERT_NE(reason, std::string::npos);
  EXPECT_EQ(wrapped.substr(reason + 1), "nelze otevřít");
  const std::string shown = wrapped.substr(0, reason);
  EXPECT_LE(std::count(shown.begin(), shown.end(), '\n'), 3);  // four lines at most
  const std::string joined = WithoutBreaks(shown);
  EXPECT_EQ(joined.substr(0, 5), "/aaaa");
  EXPECT_EQ(joined.substr(joined.size() - 10), "/konec.jpg");
  EXPECT_NE(joined.find("…"), std::string::npos);
  EXPECT_EQ(joined.find("..."), std::string::npos);
  // Without a message line that long, the same path wrapped whole takes every line.
  const std::string whole = qt::MessageLines("/" + std::string(200, 'a') + "/konec.jpg");
  EXPECT_EQ(WithoutBreaks(whole), "/" + std::string(200, 'a') + "/konec.jpg");
}

// Lines of every kind, shortened to the box as the user sees them: whole when they
// fit, else the start and the end around one "…", in whole characters.
TEST_F(Shortened, MessageLinesInWholeCharacters) {
  const auto repeat = [](const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  const struct {
    std::string line, begins, ends;
    bool shortened;
  } cases[] = {
      {"/home/fotky", "/home/fotky", "/home/fotky", false},  // fits: whole
      {"/home/" + repeat("fotky/", 400) + "leto", "/home/fotky/", "/leto", true},
      {repeat("č", 2000) + "/ř", "čččč", "čč/ř", true},  // whole characters, not bytes
      {"/" + repeat("výlet-🌴-", 300) + "/konec", "/výlet-🌴-", "-🌴-/konec", true},
      {"/" + std::string(4990, 'a') + "/konec.jpg", "/aaaa", "a/konec.jpg", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.substr(0, 40));
    const std::string lines = qt::MessageLines(c.line);
    const std::string shown = WithoutBreaks(lines);
    EXPECT_TRUE(WholeCharacters(shown));
    EXPECT_EQ(shown.substr(0, c.begins.size()), c.begins);
    ASSERT_GE(shown.size(), c.ends.size());
    EXPECT_EQ(shown.substr(shown.size() - c.ends.size()), c.ends);
    EXPECT_EQ(shown.find("..."), std::string::npos);
    if (c.shortened) {
      EXPECT_LT(text::CharCount(shown), text::CharCount(c.line));
      EXPECT_NE(shown.find("…"), std::string::npos);
      EXPECT_EQ(shown.find("…"), shown.rfind("…"));  // one ellipsis
      EXPECT_LE(std::count(lines.begin(), lines.end(), '\n'), 3);
    } else {
      EXPECT_EQ(shown, c.line);
    }
  }
}

// A directory list's row too wide for it ends with one "…" after whole characters
// and fits (Qt keeps a little room, so the cut is not counted to the character); one
// that fits is whole, and where not even "…" fits nothing shows.
TEST_F(Shortened, RowsEndWithOneEllipsis) {
  const QFontMetrics metrics(qt::ToQFont(kDefaultFont));
  const auto width = [&](const char* text) {
    return metrics.horizontalAdvance(QString::fromUtf8(text));
  };
  const struct {
    std::string name;
    int width;
    std::string begins;  // what a shortened row begins with
    bool shortened;
  } cases[] = {
      {"dovolena", width("dovolena"), "dovolena", false},
      {"dovolena", width("dovolena") - 1, "dov", true},
      {"žluťoučký kůň", width("žluťo…"), "žlu", true},  // whole characters, not bytes
      {"žluťoučký kůň", width("ž…"), "", true},
      {"výlet-🌴-výlet-🌴-výlet", width("výlet-🌴…"), "výlet", true},  // no half emoji
      {"žluťoučký kůň", 0, "", false},
      {"", 0, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + " in " + std::to_string(c.width));
    const QString row = qt::RowText(QString::fromStdString(c.name), metrics, c.width);
    const std::string shown = row.toStdString();
    EXPECT_TRUE(WholeCharacters(shown));
    EXPECT_LE(metrics.horizontalAdvance(row), c.width);
    EXPECT_EQ(shown.find("..."), std::string::npos);
    EXPECT_EQ(shown.substr(0, c.begins.size()), c.begins);
    if (c.shortened) {
      ASSERT_GE(shown.size(), std::string("…").size());
      EXPECT_EQ(shown.substr(shown.size() - std::string("…").size()), "…");
      EXPECT_EQ(shown.find("…"), shown.rfind("…"));
    } else {
      EXPECT_EQ(shown, c.width == 0 ? "" : c.name);
    }
  }
}

// The path label of a directory list in a folder whose path is far wider than its
// 300 pixels: the leading folders give way to one "…", the current folder shows.
TEST_F(Shortened, PathLabelKeepsTheCurrentFolder) {
  testing_support::TempFolder temp;
  std::string ten;
  for (int i = 0; i < 10; ++i) ten += "výlet-🌴-";
  fs::path deep = temp.path();
  for (int i = 0; i < 4; ++i) deep /= ten;
  fs::create_directories(deep / "léto");
  QWidget parent;
  auto* label = new QLabel(&parent);
  label->setFont(qt::ToQFont(kDefaultFont));
  label->resize(300, 13);
  const struct {
    fs::path folder;
    std::string ends;
  } cases[] = {{deep / "léto", "/léto"}, {deep, "…"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder.string());
    qt::DirectoryView view(&parent, c.folder.string(), label);
    view.show_directory(c.folder.string());
    const std::string shown = label->text().toStdString();
    EXPECT_TRUE(WholeCharacters(shown));
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), 300);
    EXPECT_EQ(shown.find("..."), std::string::npos);
    ASSERT_GE(shown.size(), c.ends.size());
    EXPECT_EQ(shown.substr(shown.size() - c.ends.size()), c.ends);
    EXPECT_LE(shown.find("…"), 1u);  // the leading folders gave way, after the root "/" or not
  }
}

}  // namespace
