#include "gallery/pairing.h"

#include "gallery/page_writer.h"
#include "os/listing_order.h"
#include "os/os.h"
#include "text/utf8.h"

namespace {

// Where the description starts on the partner's name (DescriptionSuffix's `start`).
// The low-to-high run skips the shared prefix and the character after it on the
// high name (position 13); the high-to-low run takes the thumbnail's name from
// just after the prefix (position 12).
constexpr std::size_t kLowToHighSuffixStart = kPrefixLength + 2;
constexpr std::size_t kHighToLowSuffixStart = kPrefixLength + 1;

// Whether the first `chars` characters of `a` and `b` are the same but for letter case.
bool SameChars(std::string_view a, std::string_view b, std::size_t chars) {
  return os::CompareInListingOrder(a, b, chars) == 0;
}

// Whether `name` ends in kPictureEnding after at least `before` characters. When its
// last bytes are ASCII they are its last characters, and a name that has fewer
// bytes than characters wanted has fewer characters too.
bool EndsInPicture(std::string_view name, std::size_t before) {
  const std::size_t ending = kPictureEnding.size();
  if (name.size() < before + ending) return false;
  std::string_view last = name.substr(name.size() - ending);
  if (!text::IsAscii(last)) {
    const std::size_t count = text::CharCount(name);
    if (count < before + ending) return false;
    last = name.substr(text::BytesOfChars(name, count - ending));
  } else if (before > 0 && text::CharCount(name) < before + ending) {
    return false;
  }
  return SameChars(last, kPictureEnding, ending);
}

// DescriptionSuffix(partner, start), as a view of `partner`.
std::string_view SuffixOf(std::string_view partner, std::size_t start) {
  const std::size_t count = text::CharCount(partner);
  if (count < start + kPictureEnding.size()) return {};
  const std::size_t from = text::BytesOfChars(partner, start - 1);
  const std::size_t chars = count - kPictureEnding.size() - (start - 1);
  return partner.substr(from, text::BytesOfChars(partner.substr(from), chars));
}

// Sets the entry's alt text: `name`, followed by DescriptionSuffix(partner, start)
// when that is not empty.
void SetAlt(PageEntry& entry, std::string_view name, std::string_view partner, std::size_t start) {
  const std::string_view suffix = SuffixOf(partner, start);
  if (suffix.empty()) {
    entry.alt = name;
    return;
  }
  entry.joined.assign(name);
  entry.joined.append(suffix);
  entry.alt = entry.joined;
}

}  // namespace

bool IsPicture(std::string_view name) { return EndsInPicture(name, 0); }

bool ListPictures(const std::string& folder, os::NameList& pictures) {
  const bool read = os::ListPlainFiles(folder, pictures);
  pictures.Filter(IsPicture);
  return read;
}

std::string_view NamePrefix(std::string_view name) {
  return name.substr(0, text::BytesOfChars(name, kPrefixLength));
}

bool IsPartner(std::string_view name, std::string_view candidate) {
  const std::string_view prefix = NamePrefix(name);
  const std::size_t chars = text::CharCount(prefix);
  return EndsInPicture(candidate, chars) && SameChars(candidate, prefix, chars);
}

std::string DescriptionSuffix(std::string_view partner, std::size_t start) {
  return std::string(SuffixOf(partner, start));
}

void PairLowHigh(std::string_view low, std::string_view high, PageEntry& entry) {
  entry.high = high;
  entry.low = low;
  SetAlt(entry, low, high, kLowToHighSuffixStart);
}

void PairHighLow(std::string_view high, std::string_view low, PageEntry& entry) {
  SetAlt(entry, high, low, kHighToLowSuffixStart);
  // Unlinked: a found twin of the same name, or no thumbnail at all.
  entry.high = low.empty() || low == high ? std::string_view() : high;
  entry.low = low.empty() ? high : low;
}
