#include "gallery/pairing.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "gallery/page_writer.h"
#include "os/os.h"
#include "text/utf8.h"

namespace {

constexpr size_t kPrefixLength = 11;
static_assert(kPrefixLength <= 16, "a prefix's ASCII bytes fit in two words");
const std::string kPictureEnding = ".jpg";

// Where the description suffix starts on the partner's name (DescriptionSuffix's
// `start`). The low-to-high run skips the shared prefix and the character after it
// on the high name (position 13); the high-to-low run takes the thumbnail's name
// from just after the prefix (position 12).
constexpr size_t kLowToHighSuffixStart = kPrefixLength + 2;
constexpr size_t kHighToLowSuffixStart = kPrefixLength + 1;
static_assert(kLowToHighSuffixStart == 13 && kHighToLowSuffixStart == 12);

// The pattern's own star; never a character of a name.
constexpr char32_t kStar = 0xFFFFFFFF;

using text::AsciiUpper;

// A hash of the upper-cased first `length` characters of `name`, at most 16. When
// they are all ASCII (as in nearly every name) their bytes are packed in two words
// and mixed at once; otherwise FNV-1a goes over the characters one by one. Both
// depend on the characters alone, so equal prefixes hash alike whatever their bytes.
uint64_t PrefixHash(std::string_view name, size_t length) {
  unsigned char packed[16] = {};
  uint64_t words[2];
  if (name.size() >= length && text::IsAscii(name.substr(0, length))) {
    std::memcpy(packed, name.data(), length);
    std::memcpy(words, packed, 16);
    words[0] = text::UpperAsciiWord(words[0]);
    words[1] = text::UpperAsciiWord(words[1]);
  } else {
    bool ascii = true;
    for (size_t at = 0, i = 0; ascii && i < length && at < name.size(); ++i) {
      const char32_t c = text::Upper(text::Decode(name, at));
      ascii = c < 0x80;
      packed[i] = static_cast<unsigned char>(c);
    }
    if (!ascii) {  // a character past ASCII
      uint64_t hash = 14695981039346656037u;
      for (size_t at = 0, i = 0; i < length && at < name.size(); ++i) {
        hash = (hash ^ text::Upper(text::Decode(name, at))) * 1099511628211u;
      }
      return hash;
    }
    std::memcpy(words, packed, 16);
  }
  uint64_t hash = words[0] * 0x9E3779B97F4A7C15u ^ (words[1] + length) * 0xC2B2AE3D27D4EB4Fu;
  hash ^= hash >> 31;
  hash *= 0xBF58476D1CE4E5B9u;
  return hash ^ (hash >> 29);
}

// Whether the first `length` characters of `a` and `b` are the same letters.
bool SamePrefix(std::string_view a, std::string_view b, size_t length) {
  size_t i = 0, j = 0, n = 0;
  if (a.size() >= length && b.size() >= length) {      // ASCII bytes first, a byte a character
    for (; n + 8 <= length; n += 8, i += 8, j += 8) {  // eight at a time
      uint64_t x, y;
      std::memcpy(&x, a.data() + n, 8);
      std::memcpy(&y, b.data() + n, 8);
      if ((x | y) & 0x8080808080808080u) break;
      if (text::UpperAsciiWord(x) != text::UpperAsciiWord(y)) return false;
    }
    for (; n < length; ++n, ++i, ++j) {
      const unsigned char x = static_cast<unsigned char>(a[i]),
                          y = static_cast<unsigned char>(b[j]);
      if ((x | y) >= 0x80) break;
      if (AsciiUpper(x) != AsciiUpper(y)) return false;
    }
  }
  for (; n < length; ++n) {
    if (i >= a.size() || j >= b.size()) return i >= a.size() && j >= b.size();
    if (text::Upper(text::Decode(a, i)) != text::Upper(text::Decode(b, j))) return false;
  }
  return true;
}

// How the first `length` characters of `a` and `b` compare as the listing orders
// names: by their upper-cased code points (an invalid byte after every code
// point), a text that ends first before a longer one; -1, 0 or 1. 0 exactly when
// SamePrefix(a, b, length).
int ComparePrefixes(std::string_view a, std::string_view b, size_t length) {
  // ASCII prefixes of 8 to 16 bytes, as nearly every picture's: their first and last
  // eight bytes, upper-cased and turned first byte highest, compare as numbers.
  if (length >= 8 && length <= 16 && a.size() >= length && b.size() >= length) {
    uint64_t x[2], y[2];
    std::memcpy(&x[0], a.data(), 8);
    std::memcpy(&y[0], b.data(), 8);
    std::memcpy(&x[1], a.data() + length - 8, 8);
    std::memcpy(&y[1], b.data() + length - 8, 8);
    if (((x[0] | y[0] | x[1] | y[1]) & 0x8080808080808080u) == 0) {
      const unsigned drop = 8 * static_cast<unsigned>(16 - length);  // bytes read twice
      for (int w = 0; w < 2; ++w) {
        uint64_t p = text::FirstByteHighest(text::UpperAsciiWord(x[w]));
        uint64_t q = text::FirstByteHighest(text::UpperAsciiWord(y[w]));
        if (w == 1) {
          if (drop >= 64) return 0;  // eight bytes: the first word held them all
          p <<= drop;
          q <<= drop;
        }
        if (p != q) return p < q ? -1 : 1;
      }
      return 0;
    }
  }
  size_t i = 0, j = 0, n = 0;
  for (; n < length; ++n) {
    if (i >= a.size() || j >= b.size()) return int(i < a.size()) - int(j < b.size());
    const char32_t x = text::Upper(text::Decode(a, i)), y = text::Upper(text::Decode(b, j));
    if (x != y) return x < y ? -1 : 1;  // an invalid byte is kInvalidByte + byte
  }
  return 0;
}

// The ending of a pattern "*" + ASCII characters without a star (such as "*.jpg"),
// which decides a match on the name's last bytes alone; empty for other patterns.
std::string_view AsciiEnding(std::string_view pattern) {
  if (pattern.size() < 2 || pattern[0] != '*') return {};
  for (size_t i = 1; i < pattern.size(); ++i) {
    if (static_cast<unsigned char>(pattern[i]) >= 0x80 || pattern[i] == '*') return {};
  }
  return pattern.substr(1);
}

// For an AsciiEnding: 1 or 0 when the name's last bytes are ASCII and decide it,
// -1 when they do not.
int MatchAsciiEnding(std::string_view ending, std::string_view name) {
  if (name.size() < ending.size()) return 0;  // fewer bytes, so fewer characters too
  const size_t end = name.size() - ending.size();
  int result = 1;
  for (size_t i = 0; i < ending.size(); ++i) {
    const unsigned char p = static_cast<unsigned char>(ending[i]);
    const unsigned char c = static_cast<unsigned char>(name[end + i]);
    if (c >= 0x80) return -1;
    if (AsciiUpper(p) != AsciiUpper(c)) result = 0;
  }
  return result;
}

// Whether `name` ends in ".jpg", letter case ignored, after at least `before` characters.
bool EndsInPicture(std::string_view name, size_t before) {
  const size_t count = text::CharCount(name);
  if (count < before + kPictureEnding.size()) return false;
  const size_t at = text::BytesOfChars(name, count - kPictureEnding.size());
  return SamePrefix(name.substr(at), kPictureEnding, kPictureEnding.size());
}

// Whether `name` has at least `count` characters: fewer bytes settle it at once.
bool HasChars(std::string_view name, size_t count) {
  return name.size() >= count && text::CharCount(name) >= count;
}

// A text's characters upper-cased, as the matcher reads them: ASCII texts byte by
// byte, others decoded once. In a pattern, '*' reads as kStar.
class Chars {
 public:
  Chars(std::string_view text, bool isPattern) : text_(text), isPattern_(isPattern) {
    if (text::IsAscii(text)) return;
    for (size_t at = 0; at < text.size();) {
      const bool star = isPattern && text[at] == '*';
      const char32_t c = text::Upper(text::Decode(text, at));
      decoded_ += star ? kStar : c;
    }
    ascii_ = false;
  }
  size_t size() const { return ascii_ ? text_.size() : decoded_.size(); }
  char32_t operator[](size_t i) const {
    if (!ascii_) return decoded_[i];
    if (isPattern_ && text_[i] == '*') return kStar;
    return text::Upper(static_cast<unsigned char>(text_[i]));
  }

 private:
  std::string_view text_;
  bool isPattern_;
  bool ascii_ = true;
  std::u32string decoded_;
};

}  // namespace

std::string NamePrefix(std::string_view name) {
  return std::string(name.substr(0, text::BytesOfChars(name, kPrefixLength)));
}

std::string PrefixPattern(std::string_view name) { return NamePrefix(name) + "*" + kPictureEnding; }

bool MatchesPrefixPattern(std::string_view name, std::string_view candidate) {
  const size_t length = std::min(kPrefixLength, text::CharCount(name));
  return EndsInPicture(candidate, length) && SamePrefix(candidate, name, length);
}

namespace {

// DescriptionSuffix(partner, start), as a view of `partner`.
std::string_view SuffixOf(std::string_view partner, size_t start) {
  const size_t count = text::CharCount(partner);
  if (count < start + 4) return {};
  const size_t from = text::BytesOfChars(partner, start - 1);
  const size_t to = from + text::BytesOfChars(partner.substr(from), count - 4 - (start - 1));
  return partner.substr(from, to - from);
}

}  // namespace

std::string DescriptionSuffix(std::string_view partner, size_t start) {
  return std::string(SuffixOf(partner, start));
}

// Only the pattern's '*' is special: it matches any run of characters, none
// included. All other characters, a '*' in the name included, compare as
// themselves without regard to letter case (per code point, accented letters too).
// What follows the last star must end the name; before it, greedy with one
// backtrack point. Linear for patterns with one star, such as "*.jpg".
bool WildcardMatch(std::string_view patternText, std::string_view nameText) {
  const std::string_view ending = AsciiEnding(patternText);
  if (!ending.empty()) {
    if (const int decided = MatchAsciiEnding(ending, nameText); decided >= 0) return decided;
  }
  const Chars pattern(patternText, true), name(nameText, false);
  size_t lastStar = pattern.size();
  for (size_t i = pattern.size(); i > 0; --i) {
    if (pattern[i - 1] == kStar) {
      lastStar = i - 1;
      break;
    }
  }
  const bool hasStar = lastStar < pattern.size();
  const size_t tail = hasStar ? pattern.size() - lastStar - 1 : pattern.size();
  if (name.size() < tail) return false;
  const size_t end = name.size() - tail;
  for (size_t i = 0; i < tail; ++i) {
    if (pattern[pattern.size() - tail + i] != name[end + i]) return false;
  }
  if (!hasStar) return end == 0;
  size_t p = 0, n = 0;
  size_t starAt = pattern.size(), resumeAt = 0;
  while (p < lastStar) {
    if (pattern[p] == kStar) {
      starAt = p++;
      resumeAt = n;
    } else if (n < end && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (starAt < pattern.size() && resumeAt < end) {
      p = starAt + 1;
      n = ++resumeAt;
    } else {
      return false;
    }
  }
  return true;  // the last star takes the rest of the name
}

bool DirectorySearch(const std::string& folder, std::string_view pattern, os::NameList& found) {
  if (!os::ListPlainFiles(folder, found)) return false;
  const std::string_view ending = AsciiEnding(pattern);  // looked at once, not per name
  found.Filter([&](std::string_view name) {
    const int decided = ending.empty() ? -1 : MatchAsciiEnding(ending, name);
    return decided >= 0 ? decided == 1 : WildcardMatch(pattern, name);
  });
  return true;
}

std::vector<std::string> DirectorySearch(const std::string& folder, const std::string& pattern) {
  os::NameList found;
  DirectorySearch(folder, pattern, found);
  return found.ToVector();
}

PartnerIndex::PartnerIndex(const std::string& folder) : byLength_(kPrefixLength + 1) {
  DirectorySearch(folder, "*" + kPictureEnding, names_);
  for (size_t i = 1; i < names_.size() && inOrder_; ++i) {
    names_.Prefetch(i + os::NameList::kAhead);
    inOrder_ = ComparePrefixes(names_[i - 1], names_[i], kPrefixLength) <= 0;
  }
}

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
    if (!HasChars(names_[i], length + kPictureEnding.size())) continue;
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

// The cursor: the pictures in listing order are in the order of their prefixes,
// so those sharing one lie side by side, after every picture whose prefix comes
// before it. A run asks in the same order (its own folder is listed alike), so
// the cursor only moves forward, over each picture once in the whole run. When
// the name's prefix comes after the picture before the cursor, the cursor stands
// on the first picture that can match: its group, if any, gives the answer, and
// a prefix that the cursor's picture does not share has no partner at all.
// Returns false when the cursor cannot tell: the pictures are not in that order
// (as a system may list them), the name comes before the one asked last, or the
// group's first pictures are too short to match (the table then answers).
bool PartnerIndex::FindByCursor(std::string_view prefix, size_t length, std::string_view& found) {
  if (!inOrder_) return false;
  int order = -1;
  const size_t start = cursor_;
  while (cursor_ < names_.size() &&
         (order = ComparePrefixes(names_[cursor_], prefix, length)) < 0) {
    names_.Prefetch(++cursor_ + os::NameList::kAhead);
  }
  if (cursor_ == start && cursor_ > 0 &&
      ComparePrefixes(names_[cursor_ - 1], prefix, length) >= 0) {
    return false;  // asked out of order: the cursor may stand past the first match
  }
  found = {};
  for (size_t at = cursor_; order == 0;) {  // the prefix's group
    if (HasChars(names_[at], length + kPictureEnding.size())) {
      found = names_[at];
      break;
    }
    if (++at == names_.size()) break;
    if (at - cursor_ == kCursorSteps) return false;
    order = ComparePrefixes(names_[at], prefix, length);
  }
  return true;
}

// The name's beginning is taken as it stands: a '*' in it (possible outside
// Windows) is an ordinary character, not a wider pattern.
std::string_view PartnerIndex::Find(std::string_view name) {
  const std::string_view prefix = name.substr(0, text::BytesOfChars(name, kPrefixLength));
  const size_t length = text::CharCount(prefix);
  if (std::string_view found; FindByCursor(prefix, length, found)) return found;
  const Slots& slots = PrefixesOfLength(length);
  const size_t mask = slots.size() - 1;
  for (size_t at = PrefixHash(prefix, length) & mask; slots[at] != 0; at = (at + 1) & mask) {
    const std::string_view candidate = names_[slots[at] - 1];
    if (SamePrefix(candidate, prefix, length)) return candidate;
  }
  return {};
}

namespace {

// Sets the entry's alt text: `name`, followed by DescriptionSuffix(partner, start)
// when that is not empty.
void SetAlt(PageEntry& entry, std::string_view name, std::string_view partner, size_t start) {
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
