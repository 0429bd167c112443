// UTF-8 characters and their letter case.
#include "text/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::vector<char32_t> Chars(const std::string& text) {
  std::vector<char32_t> chars;
  for (size_t at = 0; at < text.size();) chars.push_back(text::Decode(text, at));
  return chars;
}

constexpr char32_t Bad(unsigned char byte) { return text::kInvalidByte + byte; }

TEST(Utf8, DecodesValidTextAndKeepsEachInvalidByte) {
  struct Case {
    std::string text;
    std::vector<char32_t> chars;
  };
  const Case cases[] = {
      {"aZ", {'a', 'Z'}},
      {"č", {0x10D}},
      {"€", {0x20AC}},
      {"😀", {0x1F600}},
      {"\xF4\x8F\xBF\xBF", {0x10FFFF}},
      {"a\xFFz", {'a', Bad(0xFF), 'z'}},
      {"\xC3", {Bad(0xC3)}},                                // cut off at the end
      {"\xE2\x82", {Bad(0xE2), Bad(0x82)}},                 // cut off: each byte one character
      {"\xC0\xAF", {Bad(0xC0), Bad(0xAF)}},                 // overlong "/"
      {"\xE0\x80\xAF", {Bad(0xE0), Bad(0x80), Bad(0xAF)}},  // overlong
      {"\xED\xA0\x80", {Bad(0xED), Bad(0xA0), Bad(0x80)}},  // a UTF-16 surrogate
      {"\xF4\x90\x80\x80", {Bad(0xF4), Bad(0x90), Bad(0x80), Bad(0x80)}},  // past U+10FFFF
      {"\xC3x", {Bad(0xC3), 'x'}},  // a lead byte without its continuation
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Chars(c.text), c.chars) << c.text;
    EXPECT_EQ(text::CharCount(c.text), c.chars.size()) << c.text;
    std::string again;  // each character appends back to the same bytes
    for (char32_t ch : c.chars) text::Append(again, ch);
    EXPECT_EQ(again, c.text);
  }
  EXPECT_EQ(text::ForDisplay("a\xFF\xC3z č"), "a\uFFFD\uFFFDz č");
  EXPECT_EQ(text::BytesOfChars("čau😀x", 4), std::string("čau😀").size());
  EXPECT_EQ(text::BytesOfChars("ab", 11), 2u);
}

// A name on one line of the screen: every control character shows as its own
// symbol, everything else as ForDisplay shows it; nothing breaks the line.
TEST(Utf8, OneLineShowsControlCharactersAsSymbols) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"dovolená 2024", "dovolená 2024"},
      {"a\nb", "a\u240Ab"},
      {"\r\n", "\u240D\u240A"},
      {"tab\there", "tab\u2409here"},
      {std::string("nul\0x", 5), "nul\u2400x"},
      {"\x1F\x7F", "\u241F\u2421"},
      {"\x1B[31m", "\u241B[31m"},        // an escape sequence shows, it does not colour
      {"bad\xFF\n", "bad\uFFFD\u240A"},  // an invalid byte as in ForDisplay
      {" ~\xC2\x80", " ~\xC2\x80"},      // the printable edges and beyond stay
  };
  for (const auto& c : cases) {
    EXPECT_EQ(text::ForDisplayOnOneLine(c.text), c.shown) << c.text;
  }
  EXPECT_EQ(text::ForDisplay("a\nb"), "a\nb");  // messages keep their line breaks
}

// Nothing a name holds reaches a terminal as a control: C0, DEL, C1 (as UTF-8) and
// invalid bytes (0x9B alone is CSI to an 8-bit terminal) are written as escapes.
TEST(Utf8, ForTerminalEscapesControls) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"Dovolená 2024", "Dovolená 2024"},
      {"\x1B[2J\x1B]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
      {"a\nb\rc\td", "a\\x0Ab\\x0Dc\\x09d"},
      {"del\x7F", "del\\x7F"},
      {"csi\xC2\x9B"
       "1m",
       "csi\\u009B1m"},
      {"next\xC2\x85line", "next\\u0085line"},
      {"nbsp\xC2\xA0", "nbsp\xC2\xA0"},
      {"lone\x9B"
       "1m\xFF",
       "lone\\x9B1m\\xFF"},
      {"C:\\Fotky\\", "C:\\Fotky\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::ForTerminal(c.text), c.shown) << c.text;
}

TEST(Utf8, UpperCaseIsOneCodePointToOne) {
  struct Case {
    char32_t lower, upper;
  };
  const Case cases[] = {
      {'a', 'A'},
      {'Z', 'Z'},
      {'_', '_'},
      {0xE9, 0xC9},            // é
      {0x10D, 0x10C},          // č
      {0x16F, 0x16E},          // ů
      {0x436, 0x416},          // ж
      {0x3C9, 0x3A9},          // ω
      {0xFF, 0x178},           // ÿ
      {0xDF, 0xDF},            // ß: no single upper case
      {0x17F, 'S'},            // long s
      {0x1F600, 0x1F600},      // an emoji
      {Bad(0xE9), Bad(0xE9)},  // invalid bytes stay
  };
  for (const Case& c : cases) EXPECT_EQ(text::Upper(c.lower), c.upper) << std::hex << c.lower;
}

// The word-at-a-time helpers against their byte-at-a-time definitions: every byte
// value in every lane, beside neighbours at the edges of the letters, so that a
// carry from one lane into the next or a bound off by one shows.
TEST(Utf8, WordHelpersAgreeWithBytes) {
  auto upper = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c; };
  auto word = [](const unsigned char(&bytes)[8]) {
    uint64_t w;
    std::memcpy(&w, bytes, 8);
    return w;
  };
  const unsigned char neighbours[] = {0, '@', 'A', 'Z', '[', '`', 'a', 'z', '{', 0x7F};
  for (int lane = 0; lane < 8; ++lane) {
    for (unsigned char filler : neighbours) {
      for (int value = 0; value < 256; ++value) {
        unsigned char bytes[8], expected[8];
        std::fill(bytes, bytes + 8, filler);
        bytes[lane] = static_cast<unsigned char>(value);
        uint64_t highestFirst = 0;
        for (int i = 0; i < 8; ++i) highestFirst = highestFirst << 8 | bytes[i];
        ASSERT_EQ(text::FirstByteHighest(word(bytes)), highestFirst) << lane << " " << value;
        if (value >= 0x80) continue;  // upper-casing a word takes ASCII bytes only
        for (int i = 0; i < 8; ++i) expected[i] = static_cast<unsigned char>(upper(bytes[i]));
        ASSERT_EQ(text::UpperAsciiWord(word(bytes)), word(expected))
            << "lane " << lane << ", byte " << value << ", beside " << int(filler);
      }
    }
  }
  for (size_t size = 1; size <= 17; ++size) {  // two words and a byte
    for (size_t at = 0; at < size; ++at) {
      for (int value = 0; value < 256; ++value) {
        std::string text(size, 'a');
        text[at] = static_cast<char>(value);
        ASSERT_EQ(text::IsAscii(text), value < 0x80) << size << " " << at << " " << value;
      }
    }
  }
}

}  // namespace
