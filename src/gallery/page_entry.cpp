#include "gallery/page_entry.h"

#include "gallery/pairing.h"
#include "text/utf8.h"

namespace {

// Where the description starts on the partner's name (DescriptionSuffix's `start`).
// The low-to-high run skips the shared prefix and the character after it on the
// high name (position 13); the high-to-low run takes the thumbnail's name from
// just after the prefix (position 12).
constexpr std::size_t kLowToHighSuffixStart = kPrefixLength + 2;
constexpr std::size_t kHighToLowSuffixStart = kPrefixLength + 1;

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
