// The icon at each size it is shipped in: square RGBA, a small and a large print,
// each with a white border and a shadow, on a transparent ground. Image1 at each
// scale: the designed picture, drawn smoothly at the scaled size.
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

bool IsWhite(Pixel p) { return p.a == 255 && p.r + p.g + p.b >= 3 * 240; }
bool IsLandscape(Pixel p) { return p.a == 255 && p.r + p.g + p.b < 3 * 240; }

// Every size shows what Image1 shows: a thumbnail to the upper left, partly behind
// the full picture, each a print with a white border and a shadow below and to the
// right, on a transparent ground.
TEST(DrawIcon, EverySizeShowsASmallAndALargePrint) {
  struct Case {
    int size;
    Rect small, large;  // each print's pixels, its shadow left out
  };
  const Case cases[] = {
      {16, {1, 2, 7, 6}, {5, 6, 10, 8}},        {32, {1, 4, 14, 11}, {9, 11, 21, 17}},
      {48, {2, 6, 21, 17}, {14, 17, 31, 25}},   {64, {2, 8, 28, 22}, {18, 22, 42, 34}},
      {128, {4, 16, 56, 44}, {36, 44, 84, 68}}, {256, {8, 32, 112, 88}, {72, 88, 168, 136}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const Picture icon = DrawIcon(c.size);
    ASSERT_EQ(icon.width, c.size);
    ASSERT_EQ(icon.height, c.size);
    ASSERT_EQ(icon.depth, 4);
    ASSERT_EQ(icon.pixels.size(), static_cast<size_t>(c.size) * c.size * 4);
    const Rect& s = c.small;
    const Rect& l = c.large;
    const int right = l.left + l.width, bottom = l.top + l.height;
    // Transparent around the prints: the corners, above the thumbnail, right of the picture.
    for (Pixel clear : {At(icon, 0, 0), At(icon, c.size - 1, 0), At(icon, 0, c.size - 1),
                        At(icon, s.left, s.top - 1), At(icon, right + 1, l.top)}) {
      EXPECT_EQ(clear.a, 0);
    }
    // The thumbnail: white at its top left, the landscape inside where the picture
    // does not cover it, cut off by the picture's border.
    EXPECT_TRUE(IsWhite(At(icon, s.left, s.top)));
    EXPECT_TRUE(IsWhite(At(icon, s.left + s.width - 1, s.top)));
    EXPECT_TRUE(IsLandscape(At(icon, s.left + s.width / 3, s.top + s.height / 3)));
    EXPECT_TRUE(IsWhite(At(icon, l.left, s.top + s.height - 2)));
    // The picture: white at its four corners, the landscape inside.
    for (Pixel corner : {At(icon, l.left, l.top), At(icon, right - 1, l.top),
                         At(icon, l.left, bottom - 1), At(icon, right - 1, bottom - 1)}) {
      EXPECT_TRUE(IsWhite(corner));
    }
    EXPECT_TRUE(IsLandscape(At(icon, l.left + l.width / 2, l.top + l.height / 2)));
    // Its shadow: translucent black just below it, none left of where it begins.
    const Pixel shadow = At(icon, l.left + l.width / 2, bottom);
    EXPECT_GT(shadow.a, 0);
    EXPECT_LT(shadow.a, 255);
    EXPECT_EQ(shadow.r + shadow.g + shadow.b, 0);
    EXPECT_EQ(At(icon, l.left, bottom).a, 0);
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

// The folder glyph of the directory lists at each scale: as wide and high as the
// form says, on the row's ground, outlined in brown; the open folder's flap is paler
// than the closed folder's face, and nothing is drawn below or right of the folder.
TEST(DrawFolder, OpenAndClosedOnTheRowsGroundAtEveryScale) {
  constexpr Colour kGround = 0x336699;
  auto rgb = [](const Picture& picture, double x, double y, double factor) {
    const int px = static_cast<int>(x * factor), py = static_cast<int>(y * factor);
    const std::uint8_t* p = &picture.pixels[(static_cast<size_t>(py) * picture.width + px) * 3];
    return Colour{p[0]} << 16 | Colour{p[1]} << 8 | p[2];
  };
  for (double factor : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(factor);
    const Scale scale(factor);
    const Picture closed = DrawFolder(false, kGround, scale);
    const Picture open = DrawFolder(true, kGround, scale);
    for (const Picture* folder : {&closed, &open}) {
      ASSERT_EQ(folder->width, scale.Length(kForm.listFolderWidth));
      ASSERT_EQ(folder->height, scale.Length(kForm.listItemHeight));
      ASSERT_EQ(folder->depth, 3);
      // The ground in the corners, right of the folder and below it.
      for (double x : {0.5, 19.5}) {
        for (double y : {0.5, 15.5}) EXPECT_EQ(rgb(*folder, x, y, factor), kGround);
      }
      EXPECT_EQ(rgb(*folder, 18.5, 4.5, factor), kGround);
      EXPECT_EQ(rgb(*folder, 8.5, 14.5, factor), kGround);
      // Its left edge in the outline's colour, halfway down.
      EXPECT_EQ(rgb(*folder, 2.5, 10.5, factor), 0x785A14u);
    }
    EXPECT_EQ(rgb(closed, 8.5, 10.5, factor), 0xF0DC78u);  // the face
    EXPECT_EQ(rgb(open, 8.5, 10.5, factor), 0xFFF0AAu);    // the flap, tilted forward
    EXPECT_EQ(rgb(open, 8.5, 6.5, factor), 0xF0DC78u);     // the back above it
  }
}
