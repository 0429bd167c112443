// Windows-1250 (Central European), the code page of the gallery page.
#pragma once

namespace cp1250 {

// The Unicode code point of a Windows-1250 byte; 0 for the five bytes the code page
// leaves undefined.
char32_t ToUnicode(unsigned char byte);

// The Windows-1250 byte of code point `c`, or -1 when the code page lacks it.
int FromUnicodeSlow(char32_t c);
inline int FromUnicode(char32_t c) { return c < 0x80 ? static_cast<int>(c) : FromUnicodeSlow(c); }

}  // namespace cp1250
