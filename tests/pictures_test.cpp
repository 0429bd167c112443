// The icon at each size it is shipped in: square RGBA, transparent around a print
// whose margins grow with the side, a white border, the landscape inside. Image1
// at each scale: the designed picture, drawn smoothly at the scaled size.
#include "hlavni/pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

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

// One channel of an RGB picture.
int Channel(const Picture& picture, int x, int y, int c) {
  return picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 3 + c];
}

// At every scale Image1 is as large as its control and shows what it shows at 96
// DPI: each designed pixel's colour is found where that pixel lands, give or take
// the hard edges of the prints, the shadows and the sun.
TEST(DrawImage1, EachScaleShowsTheDesignedPicture) {
  const Picture designed = DrawImage1();
  ASSERT_EQ(designed.width, 147);
  ASSERT_EQ(designed.height, 110);
  ASSERT_EQ(designed.depth, 3);
  for (double factor : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(factor);
    const Scale scale(factor);
    const Picture picture = DrawImage1(scale);
    const Rect place = scale.Place(Describe(Control::Image1).place);
    ASSERT_EQ(picture.width, place.width);
    ASSERT_EQ(picture.height, place.height);
    ASSERT_EQ(picture.depth, 3);
    ASSERT_EQ(picture.pixels.size(), static_cast<size_t>(place.width) * place.height * 3);
    long difference = 0;
    int far = 0;
    for (int y = 0; y < designed.height; ++y) {
      for (int x = 0; x < designed.width; ++x) {
        const int sx = std::min(picture.width - 1, static_cast<int>((x + 0.5) * factor));
        const int sy = std::min(picture.height - 1, static_cast<int>((y + 0.5) * factor));
        int pixel = 0;
        for (int c = 0; c < 3; ++c) {
          pixel += std::abs(Channel(designed, x, y, c) - Channel(picture, sx, sy, c));
        }
        difference += pixel;
        if (pixel > 60) ++far;
      }
    }
    const int pixels = designed.width * designed.height;
    EXPECT_LT(difference / (3.0 * pixels), 3.0) << "mean difference a channel";
    EXPECT_LT(far, pixels / 20) << "pixels far from the designed colour";
  }
}

// Enlarged, the picture is drawn afresh, not with each pixel repeated: at twice the
// size most 2 x 2 blocks hold more than one colour, as the sky's gradient does.
TEST(DrawImage1, EnlargedItIsNotPixelDoubled) {
  const Picture picture = DrawImage1(Scale(2));
  int blocks = 0, mixed = 0;
  for (int y = 0; y + 1 < picture.height; y += 2) {
    for (int x = 0; x + 1 < picture.width; x += 2) {
      ++blocks;
      for (int c = 0; c < 3; ++c) {
        const int v = Channel(picture, x, y, c);
        if (Channel(picture, x + 1, y, c) != v || Channel(picture, x, y + 1, c) != v ||
            Channel(picture, x + 1, y + 1, c) != v) {
          ++mixed;
          break;
        }
      }
    }
  }
  EXPECT_GT(mixed, blocks / 4) << mixed << " of " << blocks << " blocks hold several colours";
}

}  // namespace
