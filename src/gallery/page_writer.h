// The gallery page, byte for byte: head, coloured body, heading, one entry per
// picture, footer. The page is Windows-1250; each "\n" reaches the file as CR LF.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gallery/page_entry.h"
#include "gallery/settings.h"
#include "os/os.h"

// The gallery's folders beside its page, by the names the page links into them:
// the thumbnails, and the full pictures.
inline constexpr std::string_view kLowFolder = "low";
inline constexpr std::string_view kHighFolder = "high";

// The program's home page, named in every page's generator tag and footer.
extern const char* const HomePageUrl;

// Where a UTF-8 value goes in the page, which decides how it is written.
enum class PageContext {
  kText,       // the title, the colours, the page's own text
  kAttribute,  // an alt value
  kUrl,        // an href or src value
};

// Appends `value` to `page` in Windows-1250 as `context` needs it:
// - a character that Windows-1250 holds is its byte; one it lacks is a character
//   reference ("&#232;") in text and attributes and percent-encoded UTF-8 ("%C3%A8")
//   in a URL; a byte that is not UTF-8 is U+FFFD in text and percent-encoded as
//   itself in a URL;
// - in attributes and URLs '"', '<' and '>' are entities, and an '&' before an ASCII
//   letter or '#' is "&amp;", so that a name cannot end its attribute or add markup;
// - in URLs '#', '?', '\', control bytes and a '%' before two hex digits are
//   percent-encoded, as a browser would otherwise read them as the end of the path
//   or an escape. Everything else, a lone '%' or a space, stays as it is.
void AppendPageText(std::string& page, std::string_view value, PageContext context);

// Writes a page whole or not at all: the page at `path` is replaced only by EndPage,
// with a page written in full. A page not ended (a run that stops half-way) is
// thrown away when the writer goes, and the old page stays as it was.
class GalleryPageWriter {
 public:
  // Begins the page and writes its head; false (and nothing written) when the
  // page cannot be created or its first line cannot be written.
  bool BeginPage(const std::string& path, const GallerySettings& settings);
  void WriteEntry(const PageEntry& entry);
  // Writes the footer and puts the page in place; false, with the old page kept,
  // when any part of it could not be written or it could not be put in place.
  bool EndPage();

 private:
  void Flush();

  os::PageFile file_;
  std::string buffer_;  // pieces not yet written, flushed in large blocks
  bool complete_ = true;
  std::optional<os::Relay> writing_;  // writes the blocks; ends before the rest goes
};
