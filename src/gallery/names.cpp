#include "gallery/names.h"

#include <algorithm>

#include "os/cp1250.h"
#include "os/os.h"

namespace {

constexpr size_t kPrefixLength = 11;
const std::string kPictureEnding = ".jpg";

unsigned char UpperOf(char c) { return cp1250::Upper(static_cast<unsigned char>(c)); }

bool SameLetter(char a, char b) { return UpperOf(a) == UpperOf(b); }

// FNV-1a over the upper-cased first `length` characters of `name`.
uint64_t PrefixHash(const std::string& name, size_t length) {
  uint64_t hash = 14695981039346656037u;
  for (size_t i = 0; i < length; ++i) hash = (hash ^ UpperOf(name[i])) * 1099511628211u;
  return hash;
}

// Whether the first `length` characters of `a` and `b` are the same letters.
bool SamePrefix(const std::string& a, const std::string& b, size_t length) {
  for (size_t i = 0; i < length; ++i) {
    if (!SameLetter(a[i], b[i])) return false;
  }
  return true;
}

const std::string kNone;

}  // namespace

std::string NamePrefix(const std::string& name) { return name.substr(0, kPrefixLength); }

std::string PrefixPattern(const std::string& name) {
  return NamePrefix(name) + "*" + kPictureEnding;
}

// Appends DescriptionSuffix(partner, start) to `text`.
void AppendDescriptionSuffix(std::string& text, const std::string& partner, size_t start) {
  if (partner.size() >= start + 4)
    text.append(partner, start - 1, partner.size() - 4 - (start - 1));
}

std::string DescriptionSuffix(const std::string& partner, size_t start) {
  std::string suffix;
  AppendDescriptionSuffix(suffix, partner, start);
  return suffix;
}

// Only '*' is special: it matches any run of characters, none included. All other
// characters compare without regard to letter case, accented letters included.
// What follows the last star must end the name; before it, greedy with one
// backtrack point. Linear for patterns with one star, such as "*.jpg".
bool WildcardMatch(const std::string& pattern, const std::string& name) {
  const size_t lastStar = pattern.rfind('*');
  const size_t tail =
      lastStar == std::string::npos ? pattern.size() : pattern.size() - lastStar - 1;
  if (name.size() < tail) return false;
  const size_t end = name.size() - tail;
  for (size_t i = 0; i < tail; ++i) {
    if (!SameLetter(pattern[pattern.size() - tail + i], name[end + i])) return false;
  }
  if (lastStar == std::string::npos) return end == 0;
  size_t p = 0, n = 0;
  size_t starAt = std::string::npos, resumeAt = 0;
  while (p < lastStar) {
    if (pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (n < end && SameLetter(pattern[p], name[n])) {
      ++p;
      ++n;
    } else if (starAt != std::string::npos && resumeAt < end) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  return true;  // the last star takes the rest of the name
}

std::vector<std::string> DirectorySearch(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names = os::ListPlainFiles(folder);
  names.erase(
      std::remove_if(names.begin(), names.end(),
                     [&](const std::string& name) { return !WildcardMatch(pattern, name); }),
      names.end());
  return names;
}

PartnerIndex::PartnerIndex(const std::string& folder)
    : names_(DirectorySearch(folder, "*" + kPictureEnding)), byLength_(kPrefixLength + 1) {}

// For prefix length p, a table with open addressing of the names that match
// "<beginning>*.jpg", i.e. are at least p + 4 characters long: for each
// upper-cased p-character beginning, the first such name. A slot holds 1 + the
// name's place in names_, 0 when empty; at most half the slots are used.
const PartnerIndex::Slots& PartnerIndex::PrefixesOfLength(size_t length) {
  Slots& slots = byLength_[length];
  if (!slots.empty()) return slots;
  size_t size = 2;
  while (size < 2 * names_.size()) size *= 2;
  slots.assign(size, 0);
  for (uint32_t i = 0; i < names_.size(); ++i) {
    if (names_[i].size() < length + kPictureEnding.size()) continue;
    for (size_t at = PrefixHash(names_[i], length) & (size - 1);; at = (at + 1) & (size - 1)) {
      if (slots[at] == 0) {
        slots[at] = i + 1;
        break;
      }
      if (SamePrefix(names_[slots[at] - 1], names_[i], length)) break;  // keeps the first
    }
  }
  return slots;
}

const std::string& PartnerIndex::Find(const std::string& name) {
  const std::string prefix = NamePrefix(name);
  if (prefix.find('*') != std::string::npos) {
    // A name holding a star (possible outside Windows) is a wider pattern.
    const std::string pattern = PrefixPattern(name);
    for (const std::string& candidate : names_) {
      if (WildcardMatch(pattern, candidate)) return candidate;
    }
    return kNone;
  }
  const Slots& slots = PrefixesOfLength(prefix.size());
  const size_t mask = slots.size() - 1;
  for (size_t at = PrefixHash(prefix, prefix.size()) & mask; slots[at] != 0; at = (at + 1) & mask) {
    const std::string& candidate = names_[slots[at] - 1];
    if (SamePrefix(candidate, prefix, prefix.size())) return candidate;
  }
  return kNone;
}

void PairLowHigh(const std::string& low, const std::string& high, PageEntry& entry) {
  entry.high = high;
  entry.low = low;
  entry.alt = low;
  AppendDescriptionSuffix(entry.alt, high, 13);
}

void PairHighLow(const std::string& high, const std::string& low, PageEntry& entry) {
  entry.alt = high;
  AppendDescriptionSuffix(entry.alt, low, 12);
  if (low.empty() || low == high) {
    entry.high.clear();  // unlinked: a found twin of the same name, or no thumbnail at all
  } else {
    entry.high = high;
  }
  entry.low = low.empty() ? high : low;
}
