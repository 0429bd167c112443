#include "gallery/partner_index.h"

#include <algorithm>
#include <utility>

#include "gallery/pairing.h"
#include "os/listing_order.h"
#include "text/utf8.h"

using os::CompareInListingOrder;

namespace {

// A hash of the upper-cased first `chars` characters of `name`: FNV-1a over their
// code points, its high half folded into the low bits that pick a slot. It depends
// on the characters alone, so prefixes equal but for letter case hash alike.
uint64_t PrefixHash(std::string_view name, std::size_t chars) {
  uint64_t hash = 14695981039346656037u;
  for (std::size_t at = 0, n = 0; n < chars && at < name.size(); ++n) {
    hash = (hash ^ text::Upper(text::Decode(name, at))) * 1099511628211u;
  }
  return hash ^ (hash >> 32);
}

// Whether `name` has at least `wanted` characters. Fewer bytes settle it at once.
bool LongEnough(std::string_view name, std::size_t wanted) {
  return wanted == 0 || (name.size() >= wanted && text::CharCount(name) >= wanted);
}

// How two whole names compare in listing order. While both are ASCII, their
// upper-cased bytes are their upper-cased characters; the rest, from the first
// other byte on, is compared character by character.
int CompareWhole(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if ((x | y) & 0x80) return CompareInListingOrder(a.substr(i), b.substr(i), SIZE_MAX);
    if (x >= 'a' && x <= 'z') x -= 'a' - 'A';
    if (y >= 'a' && y <= 'z') y -= 'a' - 'A';
    if (x != y) return x < y ? -1 : 1;
  }
  return int(a.size() > common) - int(b.size() > common);
}

}  // namespace

PartnerIndex::PartnerIndex(const std::string& folder) : byLength_(kPrefixLength + 1) {
  read_ = ListPictures(folder, names_);
  CheckOrder();
}

PartnerIndex::PartnerIndex(os::NameList pictures)
    : names_(std::move(pictures)), byLength_(kPrefixLength + 1) {
  CheckOrder();
}

// Names whose prefixes differ are in the order of their prefixes, and then of their
// whole names too; only names that share a prefix are compared whole.
void PartnerIndex::CheckOrder() {
  for (std::size_t i = 1; i < names_.size() && inOrder_; ++i) {
    names_.Prefetch(i + os::NameList::kAhead);
    const int order = CompareInListingOrder(names_[i - 1], names_[i], kPrefixLength);
    inOrder_ = order <= 0;
    if (order == 0 && wholeInOrder_) wholeInOrder_ = CompareWhole(names_[i - 1], names_[i]) <= 0;
  }
  wholeInOrder_ = wholeInOrder_ && inOrder_;
}

// For prefix length p, a table with open addressing of the pictures at least p + 4
// characters long: for each upper-cased p-character beginning, the first such
// picture.
const PartnerIndex::Slots& PartnerIndex::PrefixesOfLength(std::size_t chars) {
  Slots& slots = byLength_[chars];
  if (slots.empty()) Fill(slots, chars, chars + kPictureEnding.size());
  return slots;
}

// Fills a table with open addressing, for each upper-cased beginning of `chars`
// characters (a whole name when it is shorter) of the pictures at least `minimum`
// characters long, with the first such picture. A slot holds 1 + the picture's
// place in names_, 0 when empty; at most half the slots are used.
void PartnerIndex::Fill(Slots& slots, std::size_t chars, std::size_t minimum) {
  std::size_t size = 2;
  while (size < 2 * names_.size()) size *= 2;
  slots.assign(size, 0);
  for (uint32_t i = 0; i < names_.size(); ++i) {
    if (!LongEnough(names_[i], minimum)) continue;
    for (std::size_t at = PrefixHash(names_[i], chars) & (size - 1);; at = (at + 1) & (size - 1)) {
      if (slots[at] == 0) {
        slots[at] = i + 1;
        break;
      }
      if (CompareInListingOrder(names_[slots[at] - 1], names_[i], chars) == 0)
        break;  // keeps the first
    }
  }
}

// The picture of `slots` whose first `chars` characters are those of `key`, letter
// case aside, or "".
std::string_view PartnerIndex::Lookup(const Slots& slots, std::string_view key,
                                      std::size_t chars) const {
  const std::size_t mask = slots.size() - 1;
  for (std::size_t at = PrefixHash(key, chars) & mask; slots[at] != 0; at = (at + 1) & mask) {
    const std::string_view candidate = names_[slots[at] - 1];
    if (CompareInListingOrder(candidate, key, chars) == 0) return candidate;
  }
  return {};
}

// The cursor: the pictures in listing order are in the order of their prefixes,
// so those sharing one lie side by side, after every picture whose prefix comes
// before it. A run asks in the same order (its own folder is listed alike), so
// the cursor only moves forward, over each picture once in the whole run. When
// the name's prefix comes after the picture before the cursor, the cursor stands
// on the first picture that can match: its group, if any, gives the answer, and
// a prefix that the cursor's picture does not share has no partner at all.
// Returns false when the cursor cannot tell: the pictures are not in that order
// (as a system may list them), the name comes before the one asked last, or the
// group's first pictures are too short to match (the table then answers). With
// the table answering every name a run takes 7 to 9 % more time at 100,000
// pictures and 54 to 70 % more at 1,000,000.
bool PartnerIndex::FindByCursor(std::string_view prefix, std::size_t chars,
                                std::string_view& found) {
  if (!inOrder_) return false;
  int order = -1;
  const std::size_t start = cursor_;
  while (cursor_ < names_.size() &&
         (order = CompareInListingOrder(names_[cursor_], prefix, chars)) < 0) {
    names_.Prefetch(++cursor_ + os::NameList::kAhead);
  }
  if (cursor_ == start && cursor_ > 0 &&
      CompareInListingOrder(names_[cursor_ - 1], prefix, chars) >= 0) {
    return false;  // asked out of order: the cursor may stand past the first match
  }
  found = {};
  for (std::size_t at = cursor_; order == 0;) {  // the prefix's group
    if (LongEnough(names_[at], chars + kPictureEnding.size())) {
      found = names_[at];
      break;
    }
    if (++at == names_.size()) break;
    if (at - cursor_ == kCursorSteps) return false;
    order = CompareInListingOrder(names_[at], prefix, chars);
  }
  return true;
}

std::string_view PartnerIndex::Find(std::string_view name) {
  const std::string_view prefix = NamePrefix(name);
  const std::size_t chars = text::CharCount(prefix);
  if (std::string_view found; FindByCursor(prefix, chars, found)) return found;
  return Lookup(PrefixesOfLength(chars), prefix, chars);
}

// The cursor for whole names, as FindByCursor's for prefixes: a run asks for its
// names in listing order, so the cursor moves forward over each picture once.
// False when it cannot tell: the pictures are not in the order of their whole
// names, or the name comes before the one asked last. With the table answering
// every name the low-to-high run takes 14 % more time at 100,000 pictures and
// 69 % more at 1,000,000.
bool PartnerIndex::FindSameByCursor(std::string_view name, std::string_view& found) {
  if (!wholeInOrder_) return false;
  int order = -1;
  const std::size_t start = sameCursor_;
  while (sameCursor_ < names_.size() && (order = CompareWhole(names_[sameCursor_], name)) < 0) {
    names_.Prefetch(++sameCursor_ + os::NameList::kAhead);
  }
  if (sameCursor_ == start && sameCursor_ > 0 && CompareWhole(names_[sameCursor_ - 1], name) >= 0) {
    return false;  // asked out of order: the cursor may stand past the name
  }
  found = order == 0 ? names_[sameCursor_] : std::string_view();
  return true;
}

// A name equal to `name` but for letter case, other than the first in listing
// order: with the cursor, among the pictures after the one it stands on, which lie
// side by side; otherwise among the twins, found once.
std::string_view PartnerIndex::ExactTwin(std::string_view name, bool byCursor) {
  constexpr std::size_t kWhole = SIZE_MAX;
  if (byCursor) {
    for (std::size_t at = sameCursor_ + 1;
         at < names_.size() && CompareWhole(names_[at], name) == 0; ++at) {
      if (names_[at] == name) return names_[at];
    }
    return {};
  }
  if (!twinsFound_) {
    twinsFound_ = true;
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (Lookup(wholeNames_, names_[i], kWhole).data() != names_[i].data()) {
        twins_.push_back(names_[i]);
      }
    }
    std::sort(twins_.begin(), twins_.end());
  }
  const auto at = std::lower_bound(twins_.begin(), twins_.end(), name);
  return at != twins_.end() && *at == name ? *at : std::string_view();
}

// Two names can differ only in letter case on a system that tells them apart.
std::string_view PartnerIndex::FindSame(std::string_view name) {
  std::string_view found;
  const bool byCursor = FindSameByCursor(name, found);
  if (!byCursor) {
    constexpr std::size_t kWhole = SIZE_MAX;  // every character of a name
    if (wholeNames_.empty()) Fill(wholeNames_, kWhole, 0);
    found = Lookup(wholeNames_, name, kWhole);
  }
  if (found.empty() || found == name) return found;
  const std::string_view exact = ExactTwin(name, byCursor);
  return exact.empty() ? found : exact;
}
