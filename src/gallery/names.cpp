#include "gallery/names.h"

#include <algorithm>

#include "os/cp1250.h"
#include "os/os.h"

namespace {

constexpr size_t kPrefixLength = 11;
const std::string kPictureEnding = ".jpg";

bool SameLetter(char a, char b) {
  return cp1250::Upper(static_cast<unsigned char>(a)) ==
         cp1250::Upper(static_cast<unsigned char>(b));
}

// The upper-cased form of the first `length` characters of `name`.
std::string UpperPrefix(const std::string& name, size_t length) {
  std::string key(name, 0, length);
  for (char& c : key) c = static_cast<char>(cp1250::Upper(static_cast<unsigned char>(c)));
  return key;
}

const std::string kNone;

}  // namespace

std::string NamePrefix(const std::string& name) { return name.substr(0, kPrefixLength); }

std::string PrefixPattern(const std::string& name) {
  return NamePrefix(name) + "*" + kPictureEnding;
}

std::string DescriptionSuffix(const std::string& partner, size_t start) {
  if (partner.size() < start + 4) return std::string();
  return partner.substr(start - 1, partner.size() - 4 - (start - 1));
}

// Only '*' is special: it matches any run of characters, none included. All other
// characters compare without regard to letter case, accented letters included.
// Greedy with one backtrack point: linear for patterns with one star.
bool WildcardMatch(const std::string& pattern, const std::string& name) {
  size_t p = 0, n = 0;
  size_t starAt = std::string::npos, resumeAt = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      resumeAt = n;
    } else if (p < pattern.size() && SameLetter(pattern[p], name[n])) {
      ++p;
      ++n;
    } else if (starAt != std::string::npos) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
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
    : names_(DirectorySearch(folder, "*" + kPictureEnding)),
      byLength_(kPrefixLength + 1),
      built_(kPrefixLength + 1, false) {}

// For prefix length p: each upper-cased p-character beginning, mapped to the first
// name that matches "<beginning>*.jpg", i.e. is at least p + 4 characters long.
const PartnerIndex::FirstByPrefix& PartnerIndex::PrefixesOfLength(size_t length) {
  FirstByPrefix& map = byLength_[length];
  if (!built_[length]) {
    built_[length] = true;
    map.reserve(names_.size());
    for (uint32_t i = 0; i < names_.size(); ++i) {
      if (names_[i].size() >= length + kPictureEnding.size()) {
        map.emplace(UpperPrefix(names_[i], length), i);  // keeps the first
      }
    }
  }
  return map;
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
  const FirstByPrefix& map = PrefixesOfLength(prefix.size());
  auto found = map.find(UpperPrefix(prefix, prefix.size()));
  return found == map.end() ? kNone : names_[found->second];
}

PageEntry PairLowHigh(const std::string& low, const std::string& high) {
  if (high.empty()) return PageEntry{"", low, low};
  return PageEntry{high, low, low + DescriptionSuffix(high, 13)};
}

PageEntry PairHighLow(const std::string& high, const std::string& low) {
  if (low.empty()) return PageEntry{"", high, high};
  const std::string alt = high + DescriptionSuffix(low, 12);
  if (low == high) return PageEntry{"", low, alt};
  return PageEntry{high, low, alt};
}
