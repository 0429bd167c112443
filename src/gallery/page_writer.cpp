#include "gallery/page_writer.h"

#include <array>
#include <utility>

#include "text/cp1250.h"
#include "text/utf8.h"

const char* const HomePageUrl = FOTOPLET_HOME_PAGE_URL;

namespace {

// Entries are collected in blocks of about this size. Each block is written (its
// CR LF copy and its write calls) on a thread of its own (os::Relay) while the next
// ones are filled: on two processors the entries of 100,000 pictures took 12.4 ms
// instead of 16.5, and a run over 1,000,000 pictures 6 % less time. (A thread of its
// own for each block cost more than it saved: 140 thread starts, or at 1 MiB a block
// 1,000 more page faults.)
constexpr size_t kFlushSize = 64 * 1024;

// The page's own text, without the five colours; kept as UTF-8 in the sources.
const char kHeading[] =
    "\n<p align=\"center\"><font face=\"Arial\">Fotogalerie snímků z fotoaparátu Quickpic "
    "Siemensu S55\n</font></p>\n<hr><br>\n";
const char kCreatedBy[] = "Vytvořil program Fotoplet, <a href=\"";

const char kHexDigits[] = "0123456789ABCDEF";

bool IsHexDigit(char c) { return text::HexDigitValue(c) >= 0; }
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void AppendPercent(std::string& out, unsigned char byte) {
  out += '%';
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 15];
}

// Bytes that may need more than themselves, per context: every byte above 0x7F,
// and some ASCII characters. A value without any of them goes in as it is.
constexpr std::array<bool, 256> SpecialIn(PageContext context) {
  std::array<bool, 256> special{};
  for (int c = 0x80; c < 256; ++c) special[c] = true;
  if (context == PageContext::kText) return special;
  special['"'] = special['<'] = special['>'] = special['&'] = true;
  if (context == PageContext::kAttribute) return special;
  special['%'] = special['#'] = special['?'] = special['\\'] = special[0x7F] = true;
  for (int c = 0; c < 0x20; ++c) special[c] = true;
  return special;
}
constexpr std::array<bool, 256> kSpecial[] = {SpecialIn(PageContext::kText),
                                              SpecialIn(PageContext::kAttribute),
                                              SpecialIn(PageContext::kUrl)};

bool NeedsEncoding(std::string_view value, PageContext context) {
  const std::array<bool, 256>& special = kSpecial[static_cast<int>(context)];
  bool any = false;  // no branch per byte: values are short, and nearly all are plain
  for (char c : value) any |= special[static_cast<unsigned char>(c)];
  return any;
}

std::string Footer() {
  std::string footer = "\n<br><hr>\n<p align=\"center\"><font face=\"Arial\" size=\"1\">\n";
  AppendPageText(footer, kCreatedBy, PageContext::kText);
  const std::string url = HomePageUrl;
  return footer + url + "\">" + url +
         "</a>\n\n<p align=\"center\"><font face=\"Arial\" size=\"1\">\n" +
         "Made by SW Fotoplet, <a href=\"" + url + "\">" + url +
         "</a></font></p></font></p>\n\n</body>\n</html>";
}

}  // namespace

void AppendPageText(std::string& page, std::string_view value, PageContext context) {
  if (!NeedsEncoding(value, context)) {
    page += value;
    return;
  }
  const bool url = context == PageContext::kUrl;
  for (size_t at = 0; at < value.size();) {
    const size_t start = at;
    const char32_t c = text::Decode(value, at);
    if (c < 0x80) {
      const char next = at < value.size() ? value[at] : '\0';
      if (!kSpecial[static_cast<int>(context)][c]) {
        page += static_cast<char>(c);
      } else if (c == '"') {
        page += "&quot;";
      } else if (c == '<') {
        page += "&lt;";
      } else if (c == '>') {
        page += "&gt;";
      } else if (c == '&') {
        page += IsAsciiLetter(next) || next == '#' ? "&amp;" : "&";
      } else if (c == '%') {
        const bool escape = IsHexDigit(next) && at + 1 < value.size() && IsHexDigit(value[at + 1]);
        page += escape ? "%25" : "%";
      } else {
        AppendPercent(page, static_cast<unsigned char>(c));
      }
    } else if (text::IsInvalidByte(c)) {
      if (url) {
        AppendPercent(page, static_cast<unsigned char>(c - text::kInvalidByte));
      } else {
        page += "&#65533;";
      }
    } else if (const int byte = cp1250::FromUnicode(c); byte >= 0) {
      page += static_cast<char>(byte);
    } else if (url) {
      for (size_t i = start; i < at; ++i) AppendPercent(page, static_cast<unsigned char>(value[i]));
    } else {
      page += "&#" + std::to_string(static_cast<uint32_t>(c)) + ";";
    }
  }
}

bool GalleryPageWriter::BeginPage(const std::string& path, const GallerySettings& settings) {
  writing_.reset();  // a page not ended
  buffer_.clear();
  complete_ = true;
  if (!file_.Create(path)) return false;
  const std::string first = "<html>\n<head>\n<meta name=\"GENERATOR\" content=\"Fotoplet " +
                            std::string(HomePageUrl) + "\">\n";
  if (!file_.Write(first.data(), first.size())) {
    file_.Discard();
    return false;
  }
  // Each typed value after the literal text before it.
  const std::pair<const char*, const std::string*> head[] = {
      {"<title>", &settings.title},
      {"</title>\n</head>\n\n<body bgcolor=\"#", &settings.bgColor},
      {"\" text=\"#", &settings.textColor},
      {"\" link=\"#", &settings.linkColor},
      {"\" vlink=\"#", &settings.vlinkColor},
      {"\" alink=\"#", &settings.alinkColor},
  };
  const PageContext text = PageContext::kText;
  for (const auto& [literal, value] : head) {
    buffer_ += literal;
    AppendPageText(buffer_, *value, text);
  }
  buffer_ += "\">\n";
  AppendPageText(buffer_, kHeading, text);
  buffer_ += "<p align=\"center\">\n";
  writing_.emplace([this](const std::string& block) {
    if (!file_.Write(block.data(), block.size())) complete_ = false;
  });
  Flush();
  writing_->Finish();  // the whole head is written before the run goes on
  return true;
}

// A value with nothing to encode goes in as it is (AppendPageText's first check):
// nearly every entry is a few appends to the buffer's kept room.
void GalleryPageWriter::WriteEntry(const PageEntry& entry) {
  const bool linked = !entry.high.empty();
  if (linked) {
    buffer_ += "<a href=\"";
    buffer_ += kHighFolder;
    buffer_ += '/';
    AppendPageText(buffer_, entry.high, PageContext::kUrl);
    buffer_ += "\"> ";
  }
  buffer_ += "<img src=\"";
  buffer_ += kLowFolder;
  buffer_ += '/';
  AppendPageText(buffer_, entry.low, PageContext::kUrl);
  buffer_ += "\" alt=\"";
  AppendPageText(buffer_, entry.alt, PageContext::kAttribute);
  buffer_ += linked ? "\"></a>\n" : "\">\n";
  if (buffer_.size() >= kFlushSize) Flush();
}

bool GalleryPageWriter::EndPage() {
  buffer_ += "</p>";
  buffer_ += Footer();
  Flush();
  if (writing_) {
    writing_->Finish();
    writing_.reset();
  }
  if (!complete_) {
    file_.Discard();
    return false;
  }
  return file_.Commit();
}

void GalleryPageWriter::Flush() {
  if (buffer_.empty()) return;
  if (writing_) {
    writing_->Hand(buffer_);
  } else {  // no page begun
    complete_ = false;
    buffer_.clear();
  }
}
