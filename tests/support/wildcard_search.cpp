#include "wildcard_search.h"

#include "gallery/pairing.h"
#include "os/os.h"
#include "text/utf8.h"

namespace {

using text::AsciiUpper;

// The pattern's own star; never a character of a name.
constexpr char32_t kStar = 0xFFFFFFFF;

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

std::string PrefixPattern(std::string_view name) {
  return std::string(NamePrefix(name)) + "*" + std::string(kPictureEnding);
}

std::vector<std::string> DirectorySearch(const std::string& folder, const std::string& pattern) {
  os::NameList found;
  os::ListPlainFiles(folder, found);
  const std::string_view ending = AsciiEnding(pattern);  // looked at once, not per name
  found.Filter([&](std::string_view name) {
    const int decided = ending.empty() ? -1 : MatchAsciiEnding(ending, name);
    return decided >= 0 ? decided == 1 : WildcardMatch(pattern, name);
  });
  return found.ToVector();
}
