// What a drop names, read from its data as a file manager hands it over: a text/uri-list
// (percent-encoded "file:" addresses, one a line) or plain text.
#include "hlavni/qt/drop.h"

#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <QByteArray>
#include <QMimeData>
#include <QString>
#include <algorithm>
#include <optional>
#include <string>

#include "os/os.h"
#include "text/utf8.h"

namespace {

using qt::LocalPathOfDrop;

// How the drop carries its text: as a text/uri-list, or as plain text.
enum class As { UriList, Text };

std::optional<std::string> PathOf(const std::string& text, As as) {
  QMimeData data;
  if (as == As::UriList) {
    data.setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(text));
  } else {
    data.setText(QString::fromStdString(text));
  }
  return LocalPathOfDrop(data);
}

TEST(LocalPathOfDrop, Samples) {
  const std::optional<std::string> none;
  struct Case {
    const char* text;
    As as;
    std::optional<std::string> path;
  } cases[] = {
      {"file:///home/jana/Obr%C3%A1zky/Dovolen%C3%A1%202024\r\n", As::UriList,
       "/home/jana/Obrázky/Dovolená 2024"},
      {"file:///home/jana/fotky\r\nfile:///home/jana/jine\r\n", As::UriList,
       "/home/jana/fotky"},                                          // the first
      {"file:///home/jana/fotky", As::UriList, "/home/jana/fotky"},  // no line break
      {"file:///home/jana/fotky\n", As::UriList, "/home/jana/fotky"},
      {"# a comment\r\nfile:///tmp/a\r\n", As::UriList, "/tmp/a"},
      {"file://localhost/tmp/a", As::UriList, "/tmp/a"},
      {"file://LocalHost/tmp/a", As::UriList, "/tmp/a"},
      {"file:/tmp/a", As::UriList, "/tmp/a"},
      {"file:///tmp/%FF%fe%41", As::UriList,
       "/tmp/\xFF\xFE"
       "A"},  // any byte, either letter case
      {"file:///tmp/100%25%20a", As::UriList, "/tmp/100% a"},
      {"file:///tmp/50%/x%4", As::UriList, "/tmp/50%/x%4"},  // a lone "%" stays
      {"file:///tmp/a%2Fb", As::UriList, "/tmp/a/b"},
      {"file:///tmp/a%00b", As::UriList, none},                     // no name holds a NUL byte
      {"/home/jana/Obrázky\n", As::Text, "/home/jana/Obrázky"},     // a plain path, as some give
      {"file:///home/jana/fotky\n", As::Text, "/home/jana/fotky"},  // an address as text
      {"file://server/share/a", As::UriList, none},                 // another machine
      {"http://example.org/a.jpg", As::UriList, none},
      {"http://example.org/a.jpg\nfile:///tmp/a", As::UriList, none},  // the first decides
      {"smb://server/share", As::UriList, none},
      {"Dovolená", As::Text, none},
      {"", As::Text, none},
      {"\r\n", As::Text, none},
      {"", As::UriList, none},
      {"\r\n", As::UriList, none},
  };
  for (const Case& c : cases) EXPECT_EQ(PathOf(c.text, c.as), c.path) << c.text;
}

// An address that names this computer by its host name is local, in any letter
// case, as "localhost" is; a name that only begins or ends like it is another host.
TEST(LocalPathOfDrop, ThisComputersHostNameIsLocal) {
  const std::string host = os::HostName();
  ASSERT_FALSE(host.empty());
  struct utsname system;
  ASSERT_EQ(uname(&system), 0);
  EXPECT_EQ(host, system.nodename);
  const std::optional<std::string> none;
  const std::string upper = text::AsciiUpperCased(host);
  std::string lower = host;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  const struct {
    std::string text;
    std::optional<std::string> path;
  } cases[] = {
      {"file://" + host + "/home/jana/Fotky\r\n", "/home/jana/Fotky"},
      {"file://" + upper + "/home/jana/Fotky", "/home/jana/Fotky"},
      {"file://" + lower + "/tmp/Obr%C3%A1zky", "/tmp/Obrázky"},
      {"file://" + host + "x/home/jana/Fotky", none},
      {"file://x" + host + "/home/jana/Fotky", none},
      {"file://" + host.substr(0, host.size() - 1) + "/home/jana/Fotky", none},
      {"file://" + host, none},  // no path
  };
  for (const auto& c : cases) EXPECT_EQ(PathOf(c.text, As::UriList), c.path) << c.text;
}

}  // namespace
