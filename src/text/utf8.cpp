/*
 * Turns UTF-8 into code points and back without losing a malformed byte: DecodeSlow returns such a
 * byte as kInvalidByte plus its value, and Append writes it back as that same single byte. The
 * functions that count or render text walk it with Decode, which moves the index they pass by at
 * least one byte, so their loops end on broken input too. The display variants differ in what they
 * substitute between decoding and appending. Upper-casing stands apart and reads a constant table
 * of ranges.
 */
#include "text/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace text {
namespace {

// Code points whose upper case lies `offset` away. `step` picks the members: a range from 0x101
// with step 2 and offset -1 maps 0x103 to 0x102 and leaves 0x102 alone.
struct CaseRange {
  char32_t first, last;
  int offset;
  int step;
};

// Must be sorted by `first` and free of overlaps, since UpperSlow finds one range by binary search
// and tries no other.
constexpr CaseRange kUpperCase[] = {
#include "text/upper_case_table.inc"
};

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF. A lead
// byte whose sequence is broken is one invalid byte; decoding goes on after it.
char32_t DecodeSlow(std::string_view text, std::size_t& at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t code = 0;
  unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    // E0 80 80 to E0 9F BF would spell code points below 0x800, which fit in two bytes.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    // F4 90 80 80 would give 0x110000, the value that stands for an invalid byte 0.
    if (lead == 0xF4) high = 0x8F;
  }
  // The length is still 0 for a stray continuation byte, C0, C1 and F5 to FF. Of a sequence cut
  // off by the end only the lead is consumed: a final E2 82 yields two invalid bytes.
  if (length == 0 || at + length > text.size()) {
    ++at;
    return kInvalidByte + lead;
  }
  for (std::size_t k = 1; k < length; ++k) {
    const unsigned char next = static_cast<unsigned char>(text[at + k]);
    if (!IsContinuation(next) || (k == 1 && (next < low || next > high))) {
      ++at;
      return kInvalidByte + lead;
    }
    // For C5 99: 0x05 shifted left by six is 0x140, and 0x19 added gives 0x159.
    code = code << 6 | (next & 0x3F);
  }
  at += length;
  return code;
}

void Append(std::string& out, char32_t c) {
  // Tested first, because these values lie above 0x10000 and would otherwise take the four-byte
  // form.
  if (IsInvalidByte(c)) {
    out += static_cast<char>(c - kInvalidByte);
  } else if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    AppendFourBytes(out, c);
  }
}

void AppendFourBytes(std::string& out, char32_t c) {
  out += static_cast<char>(0xF0 | c >> 18);
  out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
  out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
  out += static_cast<char>(0x80 | (c & 0x3F));
}

char32_t UpperSlow(char32_t c) {
  // The last range that starts at or before c.
  const CaseRange* after =
      std::upper_bound(std::begin(kUpperCase), std::end(kUpperCase), c,
                       [](char32_t code, const CaseRange& range) { return code < range.first; });
  if (after == std::begin(kUpperCase)) return c;
  const CaseRange& range = *std::prev(after);
  // `c` may lie in the gap after the range, or between its steps.
  if (c > range.last || (c - range.first) % range.step != 0) return c;
  return static_cast<char32_t>(static_cast<int>(c) + range.offset);
}

std::size_t BytesOfChars(std::string_view text, std::size_t count) {
  const std::size_t head = count < text.size() ? count : text.size();
  // A character takes at least one byte, so `count` characters of pure ASCII are exactly these
  // bytes.
  if (IsAscii(text.substr(0, head))) return head;
  std::size_t at = 0;
  // ASCII bytes are one character each.
  while (at < count && at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) ++at;
  if (at == count || at == text.size()) return at;
  // What remains to decode after the ASCII prefix: for "ařb" and 2, one character is left and the
  // result is 3 bytes.
  count -= at;
  for (std::size_t n = 0; n < count && at < text.size(); ++n) Decode(text, at);
  return at;
}

std::size_t CharCount(std::string_view text) {
  if (IsAscii(text)) return text.size();
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); ++count) Decode(text, at);
  return count;
}

std::string ForDisplay(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = Decode(text, at);
    Append(shown, IsInvalidByte(c) ? kReplacement : c);
  }
  return shown;
}

// The symbols of the block Control Pictures: U+2400 to U+241F stand for the control
// characters U+0000 to U+001F, U+2421 for DEL.
std::string ForDisplayOnOneLine(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = Decode(text, at);
    if (IsInvalidByte(c)) {
      Append(shown, kReplacement);
    } else if (c < 0x20) {
      Append(shown, 0x2400 + c);
    } else if (c == 0x7F) {
      Append(shown, 0x2421);
    } else {
      Append(shown, c);
    }
  }
  return shown;
}

std::string ForTerminal(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = Decode(text, at);
    const bool invalid = IsInvalidByte(c);
    const char32_t value = invalid ? c - kInvalidByte : c;
    const bool c1Control = !invalid && value >= 0x80 && value < 0xA0;
    if (invalid || value < 0x20 || value == 0x7F || c1Control) {
      shown += c1Control ? "\\u00" : "\\x";  // a character, or a byte
      // Two digits suffice, as each value that gets here is below 0x100.
      shown += kHex[value >> 4];
      shown += kHex[value & 15];
    } else {
      Append(shown, c);
    }
  }
  return shown;
}

}  // namespace text
