#include "gallery/page_writer.h"

#include <cstring>

#include "os/cp1250.h"

const char* const HomePageUrl = FOTOPLET_HOME_PAGE_URL;

namespace {

// Entries are collected and written in blocks of about this size.
constexpr size_t kFlushSize = 64 * 1024;

// The page's own text, without the five colours: Windows-1250 literals kept
// readable in the sources.
const std::string kHeading = cp1250::FromUtf8(
    "\n<p align=\"center\"><font face=\"Arial\">Fotogalerie snímků z fotoaparátu Quickpic "
    "Siemensu S55\n</font></p>\n<hr><br>\n");
const std::string kCreatedBy = cp1250::FromUtf8("Vytvořil program Fotoplet, <a href=\"");

std::string Footer() {
  const std::string url = HomePageUrl;
  return "\n<br><hr>\n<p align=\"center\"><font face=\"Arial\" size=\"1\">\n" + kCreatedBy + url +
         "\">" + url + "</a>\n\n<p align=\"center\"><font face=\"Arial\" size=\"1\">\n" +
         "Made by SW Fotoplet, <a href=\"" + url + "\">" + url +
         "</a></font></p></font></p>\n\n</body>\n</html>";
}

// Appends a file name as an attribute value. Where names may hold '"', '<' or '>',
// those are written as entities so that a name cannot end its attribute or add markup.
void AppendName(std::string& out, const std::string& name) {
  // Names rarely hold any: strcspn finds none in one fast pass (a NUL stops it
  // early, which only sends the name the slow way).
  if (!os::kNamesMayHoldMarkup || std::strcspn(name.c_str(), "\"<>") == name.size()) {
    out += name;
    return;
  }
  for (char c : name) {
    switch (c) {
      case '"':
        out += "&quot;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
}

}  // namespace

bool GalleryPageWriter::BeginPage(const std::string& path, const GallerySettings& settings) {
  buffer_.clear();
  complete_ = true;
  if (!file_.Create(path)) return false;
  const std::string first = "<html>\n<head>\n<meta name=\"GENERATOR\" content=\"Fotoplet " +
                            std::string(HomePageUrl) + "\">\n";
  if (!file_.Write(first.data(), first.size())) {
    file_.Close();
    return false;
  }
  Append("<title>" + settings.title + "</title>\n");
  Append("</head>\n");
  Append("\n<body bgcolor=\"#" + settings.bgColor + "\" text=\"#" + settings.textColor +
         "\" link=\"#" + settings.linkColor + "\" vlink=\"#" + settings.vlinkColor +
         "\" alink=\"#" + settings.alinkColor + "\">\n");
  Append(kHeading);
  Append("<p align=\"center\">\n");
  Flush();  // the whole head is on disk before the run goes on
  return true;
}

void GalleryPageWriter::WriteEntry(const PageEntry& entry) {
  // Appended piece by piece: a large gallery makes no string per entry.
  const bool linked = !entry.high.empty();
  if (linked) {
    buffer_ += "<a href=\"high/";
    AppendName(buffer_, entry.high);
    buffer_ += "\"> ";
  }
  buffer_ += "<img src=\"low/";
  AppendName(buffer_, entry.low);
  buffer_ += "\" alt=\"";
  AppendName(buffer_, entry.alt);
  buffer_ += linked ? "\"></a>\n" : "\">\n";
  if (buffer_.size() >= kFlushSize) Flush();
}

bool GalleryPageWriter::EndPage() {
  Append("</p>");
  Append(Footer());
  Flush();
  if (!file_.Close()) complete_ = false;
  return complete_;
}

void GalleryPageWriter::Append(const std::string& piece) { buffer_ += piece; }

void GalleryPageWriter::Flush() {
  if (buffer_.empty()) return;
  if (!file_.Write(buffer_.data(), buffer_.size())) complete_ = false;
  buffer_.clear();
}
