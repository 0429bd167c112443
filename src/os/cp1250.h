// Windows-1250 (Central European), the 8-bit code page of the program's texts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace cp1250 {

// The tables behind Upper and OrderRank, which are looked up for every character
// of every name compared, so the look-ups are inline.
namespace tables {
extern const unsigned char kUpper[256];
extern const std::array<unsigned char, 256> kOrderRanks;
}  // namespace tables

// The Unicode code point of a Windows-1250 byte; 0 for the five bytes the code page leaves
// undefined.
char32_t ToUnicode(unsigned char byte);

// The upper-case form of a Windows-1250 letter, for ASCII and accented letters alike
// ("č" gives "Č"); every other byte is returned as it is.
inline unsigned char Upper(unsigned char byte) { return tables::kUpper[byte]; }

// A byte whose order among all such bytes is the order of the upper-cased letters'
// code points, so that names compare as NTFS lists them (letter case ignored).
inline unsigned char OrderRank(unsigned char byte) { return tables::kOrderRanks[byte]; }

// Windows-1250 bytes of a UTF-8 text; a character the code page lacks becomes "?".
// For the program's own literals, which are kept as UTF-8 in the sources.
std::string FromUtf8(std::string_view utf8);

}  // namespace cp1250
