// The icon at each size it is shipped in: square RGBA, transparent around a print
// whose margins grow with the side, a white border, the landscape inside.
#include "hlavni/pictures.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "hlavni/form.h"

namespace {

struct Pixel {
  int r, g, b, a;
};

Pixel At(const Picture& picture, int x, int y) {
  const std::uint8_t* p = &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

TEST(DrawIcon, EverySizeFramesThePrintAlike) {
  struct Case {
    int size;
    int side;  // transparent columns left and right of the print
    int top;   // transparent rows above and below it
  };
  const Case cases[] = {{16, 1, 3},  {32, 2, 5},   {48, 3, 8},
                        {64, 4, 10}, {128, 8, 20}, {256, 16, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const Picture icon = DrawIcon(c.size);
    ASSERT_EQ(icon.width, c.size);
    ASSERT_EQ(icon.height, c.size);
    ASSERT_EQ(icon.depth, 4);
    ASSERT_EQ(icon.pixels.size(), static_cast<size_t>(c.size) * c.size * 4);
    const int middle = c.size / 2;
    EXPECT_EQ(At(icon, c.side - 1, middle).a, 0);
    EXPECT_EQ(At(icon, c.size - c.side, middle).a, 0);
    EXPECT_EQ(At(icon, middle, c.top - 1).a, 0);
    EXPECT_EQ(At(icon, middle, c.size - c.top).a, 0);
    for (Pixel edge : {At(icon, c.side, middle), At(icon, c.size - c.side - 1, middle),
                       At(icon, middle, c.top), At(icon, middle, c.size - c.top - 1)}) {
      EXPECT_EQ(edge.a, 255);
      EXPECT_GE(edge.r + edge.g + edge.b, 3 * 240) << "the print's border is white";
    }
    const Pixel inside = At(icon, middle, middle);
    EXPECT_EQ(inside.a, 255);
    EXPECT_LT(inside.r + inside.g + inside.b, 3 * 240) << "the landscape, not the border";
  }
}

TEST(DrawIcon, TheWindowsIconIsTheShippedOneAtItsSize) {
  const Picture window = DrawIcon();
  EXPECT_EQ(window.width, kForm.iconSize);
  EXPECT_EQ(window.pixels, DrawIcon(kForm.iconSize).pixels);
}

}  // namespace
