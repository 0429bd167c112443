// The text layer's tables against glibc's Unicode data (POSIX systems only): the
// letter case of every code point, and every byte of Windows-1250.
#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cwctype>

#include "text/cp1250.h"
#include "text/utf8.h"

namespace {

// The letter-case table and the code page agree with glibc's Unicode data.
TEST(TextTables, LetterCaseAndCodePageAgreeWithGlibc) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c >= 0xD800 && c < 0xE000) continue;  // surrogates are no characters
    ASSERT_EQ(text::Upper(c), static_cast<char32_t>(std::towupper(static_cast<wint_t>(c))))
        << std::hex << c;
  }
  std::setlocale(LC_CTYPE, "C");
  iconv_t cd = iconv_open("UTF-32LE", "WINDOWS-1250");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 0; b < 256; ++b) {
    char in[1] = {static_cast<char>(b)};
    char32_t code = 0;
    char* inPtr = in;
    char* outPtr = reinterpret_cast<char*>(&code);
    size_t inLeft = 1, outLeft = sizeof code;
    bool defined = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1);
    EXPECT_EQ(cp1250::ToUnicode(static_cast<unsigned char>(b)), defined ? code : 0) << b;
  }
  iconv_close(cd);
}

}  // namespace
