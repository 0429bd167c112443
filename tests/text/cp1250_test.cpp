// Windows-1250, the page's code page.
#include "text/cp1250.h"

#include <gtest/gtest.h>

namespace {

// Every byte of the code page back and forth; characters it lacks have no byte.
TEST(Cp1250, EveryDefinedByteRoundTrips) {
  int defined = 0;
  for (int b = 0; b < 256; ++b) {
    const char32_t code = cp1250::ToUnicode(static_cast<unsigned char>(b));
    if (code == 0 && b != 0) continue;
    ++defined;
    EXPECT_EQ(cp1250::FromUnicode(code), b) << b;
  }
  EXPECT_EQ(defined, 251);                                         // five bytes are undefined
  EXPECT_EQ(cp1250::FromUnicode(0x159), 0xF8);                     // ř
  EXPECT_EQ(cp1250::FromUnicode(0x16F), 0xF9);                     // ů
  for (char32_t lacking : {0xE8, 0xF8, 0x436, 0x2713, 0x1F600}) {  // è ø ж ✓ 😀
    EXPECT_EQ(cp1250::FromUnicode(lacking), -1) << std::hex << lacking;
  }
}

}  // namespace
