// Texts are UTF-8 strings of characters. A byte that does not belong to a valid
// UTF-8 sequence (a name on disk may hold such bytes) is a character of its own,
// kept so that the name can still be opened, and shown as U+FFFD.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace text {

// Characters past the last code point stand for the invalid bytes: kInvalidByte + byte.
constexpr char32_t kInvalidByte = 0x110000;
constexpr char32_t kReplacement = 0xFFFD;

inline bool IsInvalidByte(char32_t c) { return c >= kInvalidByte; }

// The character that starts at `at`; moves `at` past it. Out of line but for ASCII.
char32_t DecodeSlow(std::string_view text, std::size_t& at);
inline char32_t Decode(std::string_view text, std::size_t& at) {
  const unsigned char byte = static_cast<unsigned char>(text[at]);
  if (byte < 0x80) {
    ++at;
    return byte;
  }
  return DecodeSlow(text, at);
}

// Appends the UTF-8 form of code point `c` (an invalid byte as that byte).
void Append(std::string& out, char32_t c);
// Appends the four-byte form of `c` (0x10000 or more), also for the characters past
// the last code point that stand for invalid bytes: they then order after every
// code point.
void AppendFourBytes(std::string& out, char32_t c);

// The upper case of an ASCII byte, looked up: it is needed for every character of
// every name compared.
constexpr std::array<unsigned char, 128> MakeAsciiUpper() {
  std::array<unsigned char, 128> upper{};
  for (int c = 0; c < 128; ++c) {
    upper[c] = static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
  }
  return upper;
}
inline constexpr std::array<unsigned char, 128> kAsciiUpper = MakeAsciiUpper();
inline unsigned char AsciiUpper(unsigned char c) { return kAsciiUpper[c]; }
// The value of a hexadecimal digit (either case), or -1 for any other byte.
inline int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// `text` with its ASCII letters upper-cased; every other byte as it is.
inline std::string AsciiUpperCased(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) c = static_cast<char>(AsciiUpper(byte));
  }
  return upper;
}

// The simple upper-case mapping of one character (one code point to one), as the
// Windows file system compares names; invalid bytes are returned as they are.
char32_t UpperSlow(char32_t c);
inline char32_t Upper(char32_t c) { return c < 0x80 ? AsciiUpper(c) : UpperSlow(c); }

// Eight bytes at a time: names are checked on every hot path.
inline bool IsAscii(std::string_view text) {
  std::size_t at = 0;
  uint64_t high = 0;
  for (; at + 8 <= text.size(); at += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    high |= word;
  }
  for (; at < text.size(); ++at) high |= static_cast<unsigned char>(text[at]);
  return (high & 0x8080808080808080u) == 0;
}

// Eight ASCII bytes at once with their letters upper-cased.
inline uint64_t UpperAsciiWord(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101u, kHigh = 0x8080808080808080u;
  const uint64_t atLeastA = word + (0x80 - 'a') * kOnes;  // high bit set from 'a' on
  const uint64_t pastZ = word + (0x7F - 'z') * kOnes;     // high bit set past 'z'
  return word - (((atLeastA ^ pastZ) & kHigh) >> 2);      // 0x20 off each lower-case letter
}

// The eight bytes of `word` as they lie in memory, the first one highest, so that
// words compare as their bytes do.
inline uint64_t FirstByteHighest(uint64_t word) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  return __builtin_bswap64(word);
#else
  return word;
#endif
}

// The number of bytes of the first `count` characters of `text` (all of it when shorter).
std::size_t BytesOfChars(std::string_view text, std::size_t count);

// The number of characters in `text`.
std::size_t CharCount(std::string_view text);

// `text` with every invalid byte replaced by U+FFFD, for the screen.
std::string ForDisplay(std::string_view text);

// `text` for one line of the screen (a folder's name in a list, a path in a label):
// as ForDisplay, and each control character as its visible symbol, so that a line
// feed in a name neither breaks the line nor vanishes.
std::string ForDisplayOnOneLine(std::string_view text);

// `text` for a terminal: every control character (C0, DEL and C1) and every
// invalid byte written as "\xHH" ("\u0085" for a C1 character), so that nothing in
// a name the user typed can move the cursor or start an escape sequence.
std::string ForTerminal(std::string_view text);

}  // namespace text
