// Pages made by both runs from names that people give their pictures, opened in
// headless Chromium as a user's browser opens them: every thumbnail must load and
// every link must lead to the existing partner file.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gallery/runs.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::RecordingHost;
using testing_support::TempFolder;
namespace fs = std::filesystem;

// An 8 x 6 pixel JPEG picture.
const unsigned char kPicture[] = {
    0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01,
    0x00, 0x01, 0x00, 0x00, 0xff, 0xdb, 0x00, 0x43, 0x00, 0x10, 0x0b, 0x0c, 0x0e, 0x0c, 0x0a, 0x10,
    0x0e, 0x0d, 0x0e, 0x12, 0x11, 0x10, 0x13, 0x18, 0x28, 0x1a, 0x18, 0x16, 0x16, 0x18, 0x31, 0x23,
    0x25, 0x1d, 0x28, 0x3a, 0x33, 0x3d, 0x3c, 0x39, 0x33, 0x38, 0x37, 0x40, 0x48, 0x5c, 0x4e, 0x40,
    0x44, 0x57, 0x45, 0x37, 0x38, 0x50, 0x6d, 0x51, 0x57, 0x5f, 0x62, 0x67, 0x68, 0x67, 0x3e, 0x4d,
    0x71, 0x79, 0x70, 0x64, 0x78, 0x5c, 0x65, 0x67, 0x63, 0xff, 0xdb, 0x00, 0x43, 0x01, 0x11, 0x12,
    0x12, 0x18, 0x15, 0x18, 0x2f, 0x1a, 0x1a, 0x2f, 0x63, 0x42, 0x38, 0x42, 0x63, 0x63, 0x63, 0x63,
    0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63,
    0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63,
    0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0x63, 0xff, 0xc0,
    0x00, 0x11, 0x08, 0x00, 0x06, 0x00, 0x08, 0x03, 0x01, 0x22, 0x00, 0x02, 0x11, 0x01, 0x03, 0x11,
    0x01, 0xff, 0xc4, 0x00, 0x15, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05, 0xff, 0xc4, 0x00, 0x14, 0x10, 0x01, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xc4,
    0x00, 0x15, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x04, 0x05, 0xff, 0xc4, 0x00, 0x14, 0x11, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xda, 0x00, 0x0c, 0x03,
    0x01, 0x00, 0x02, 0x11, 0x03, 0x11, 0x00, 0x3f, 0x00, 0x96, 0x02, 0x98, 0x2f, 0xff, 0xd9};

// Thumbnail and full picture of each shot: the first eleven characters agree.
struct Shot {
  std::string low, high;  // high "" when there is no full picture
};
const Shot kShots[] = {
    {"S55_0000001 #2 na chatě.jpg", "S55_0000001 #2 na chatě velká.jpg"},
    {"S55_0000002 a%20b.jpg", "S55_0000002_a%20b.jpg"},
    {"S55_0000003 otázka?.jpg", "S55_0000003 otázka? velká.jpg"},
    {"S55_0000004 tom&lt.x.jpg", "S55_0000004 tom&lt.x velká.jpg"},
    {"S55_0000005 Søren.jpg", "S55_0000005_Søren.jpg"},
    {"crème_00001.jpg", "crème_00001 velká.jpg"},
    {"Дача_000001 лето.jpg", "Дача_000001_лето.jpg"},
    {"S55_0000008 \xFF\xFE.jpg", "S55_0000008 \xE9t\xE9.jpg"},  // not UTF-8
    {"S55_0000009 50% b&w.jpg", "S55_0000009 \"q\" <x> \\ 100%.jpg"},
    {"😀😀😀_000010 🎉.jpg", "😀😀😀_000010 velká ✓.jpg"},
    {"S55_0000011\ttab.jpg", "S55_0000011\ttab velká.jpg"},
    {"-x_00000012 & a;b.jpg", "-x_00000012 &amp; #x.jpg"},
    {"S55_0000013 %%41 %zz %.jpg", "S55_0000013 %41.jpg"},
    {"osamělý ñ 日本.jpg", ""},
};

void WritePicture(const fs::path& folder, const std::string& name) {
  fs::create_directories(folder);
  std::FILE* file = std::fopen((folder / name).c_str(), "wb");
  ASSERT_NE(file, nullptr) << name;
  std::fwrite(kPicture, 1, sizeof kPicture, file);
  std::fclose(file);
}

std::string PercentDecoded(const std::string& text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(text[i + 1]) &&
        std::isxdigit(text[i + 2])) {
      bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

// A file URL for `path`: every byte but letters, digits and "/-._~" percent-encoded.
std::string FileUrl(const fs::path& path) {
  std::string url = "file://";
  for (unsigned char c : path.string()) {
    if (std::isalnum(c) || std::string("/-._~").find(static_cast<char>(c)) != std::string::npos) {
      url += static_cast<char>(c);
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", c);
      url += escape;
    }
  }
  return url;
}

// What Chromium made of `page`: the file each image element loaded, "!" before
// it when it failed, and the file each link leads to.
struct Seen {
  std::set<std::string> images, links;
};

Seen OpenInChromium(const fs::path& page) {
  // The page declares no code page; a frame takes its wrapper's, as a browser
  // detecting Windows-1250 on the page alone would.
  const fs::path wrapper = page.parent_path() / "wrapper.html";
  {
    std::ofstream out(wrapper);
    out << "<html><head><meta charset=\"windows-1250\"></head><body>\n"
           "<iframe id=\"f\" src=\""
        << page.filename().string()
        << "\"></iframe><pre id=\"out\"></pre><script>\n"
           "window.addEventListener('load', () => {\n"
           "  const d = document.getElementById('f').contentDocument, lines = [];\n"
           "  for (const i of d.images) lines.push((i.naturalWidth > 0 ? 'img ' : 'img !') +\n"
           "      encodeURIComponent(i.src));\n"
           "  for (const a of d.links) lines.push('link ' + encodeURIComponent(a.href));\n"
           "  document.getElementById('out').textContent = lines.join(' ') + ' end';\n"
           "});\n</script></body></html>\n";
  }
  const fs::path dom = page.parent_path() / "dom.txt";
  const std::string command =
      "timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run "
      "--disable-background-networking --disable-component-update --disable-sync "
      "--allow-file-access-from-files --user-data-dir='" +
      (page.parent_path() / "profile").string() + "' --dump-dom '" + FileUrl(wrapper) + "' > '" +
      dom.string() + "' 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  const std::string text = ReadFile(dom);
  Seen seen;
  const size_t start = text.find("<pre id=\"out\">"), end = text.find(" end</pre>");
  EXPECT_NE(start, std::string::npos) << text;
  EXPECT_NE(end, std::string::npos) << text;
  if (start == std::string::npos || end == std::string::npos) return seen;
  std::istringstream words(text.substr(start + 14, end - start - 14));
  std::string kind, url;
  while (words >> kind >> url) {
    // Once for encodeURIComponent, once for the URL's own escapes; then the path.
    std::string file = PercentDecoded(PercentDecoded(url));
    const std::string scheme = "file://";
    if (kind == "link" && file.compare(0, scheme.size(), scheme) != 0) continue;  // the footer's
    EXPECT_EQ(file.compare(0, scheme.size(), scheme), 0) << file;
    file.erase(0, scheme.size());
    (kind == "img" ? seen.images : seen.links).insert(file);
  }
  return seen;
}

TEST(Browser, BothRunsShowAndLinkEveryPicture) {
  ASSERT_EQ(std::system("command -v chromium >/dev/null"), 0)
      << "Debian's chromium package is needed (scripts/install-deps installs it)";
  TempFolder root;
  const fs::path here = root.path() / "výlet 😀 #1";
  std::set<std::string> images, links;
  for (const Shot& shot : kShots) {
    WritePicture(here / "low", shot.low);
    images.insert((here / "low" / shot.low).string());
    if (shot.high.empty()) continue;
    WritePicture(here / "high", shot.high);
    links.insert((here / "high" / shot.high).string());
  }

  // Low to high, in the folder that holds "low" and "high".
  const fs::path previous = fs::current_path();
  fs::current_path(here);
  GallerySettings settings;
  settings.openWhenDone = false;
  settings.title = "Výlet crème ✓";
  RecordingHost host;
  MakeGalleryLowHigh(settings, host);
  fs::current_path(previous);
  ASSERT_EQ(host.messages, std::vector<std::string>{"Galerie index.htm vytvorena"});
  Seen seen = OpenInChromium(here / "index.htm");
  EXPECT_EQ(seen.images, images);
  EXPECT_EQ(seen.links, links);

  // High to low: hand-picked photos, their thumbnails among all; then the user
  // copies the pictures into the folders the page points into.
  const fs::path chosen = root.path() / "vybrané ø";
  images.clear();
  links.clear();
  for (const Shot& shot : kShots) {
    if (shot.high.empty()) continue;
    WritePicture(chosen, shot.high);
    WritePicture(chosen / "high", shot.high);
    WritePicture(chosen / "low", shot.low);
    images.insert((chosen / "low" / shot.low).string());
    links.insert((chosen / "high" / shot.high).string());
  }
  MakeGalleryHighLow(settings, chosen.string(), (here / "low").string(), host);
  seen = OpenInChromium(chosen / "index.htm");
  EXPECT_EQ(seen.images, images);
  EXPECT_EQ(seen.links, links);
}

}  // namespace
