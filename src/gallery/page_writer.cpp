#include "gallery/page_writer.h"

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

// A file name as an attribute value. Where names may hold '"', '<' or '>', those
// are written as entities so that a name cannot end its attribute or add markup.
std::string AttributeName(const std::string& name) {
  if (!os::kNamesMayHoldMarkup || name.find_first_of("\"<>") == std::string::npos) return name;
  std::string out;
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
  return out;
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
  const std::string image =
      "<img src=\"low/" + AttributeName(entry.low) + "\" alt=\"" + AttributeName(entry.alt) + "\">";
  if (entry.high.empty()) {
    Append(image + "\n");
  } else {
    Append("<a href=\"high/" + AttributeName(entry.high) + "\"> " + image + "</a>\n");
  }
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
