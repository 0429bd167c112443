// The scale that turns the form table into screen pixels, the factors read from
// text, and the scale and place of a window that must fit its screen.
#include "hlavni/scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "hlavni/form.h"

namespace {

TEST(Scale, LengthsRoundToTheNearestPixel) {
  const struct {
    double factor;
    int designed, scaled;
  } cases[] = {
      {1, 466, 466},   {1.25, 466, 583}, {1.25, 13, 16}, {1.25, 325, 406},
      {1.5, 325, 488}, {1.5, 11, 17},    {1.5, 1, 2},    {2, 425, 850},
      {1.75, 16, 28},  {1.25, -11, -14}, {1.5, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Scale(c.factor).Length(c.designed), c.scaled) << c.factor << " x " << c.designed;
  }
}

// Every length comes back as designed; so the handlers, which compare the window's
// height with the layouts', see the heights they set at every scale.
TEST(Scale, DesignUndoesLength) {
  for (int step = 0; step <= 80; ++step) {
    const Scale scale(1 + step * 0.05);
    for (int pixels = 0; pixels <= 2000; ++pixels) {
      ASSERT_EQ(scale.Design(scale.Length(pixels)), pixels) << scale.factor();
    }
  }
}

// Rectangles scale by their edges: controls that touch as designed still touch and
// those apart stay apart, and each size is its scaled size give or take a pixel.
TEST(Scale, PlacesKeepTheirNeighbours) {
  for (double factor : {1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
    SCOPED_TRACE(factor);
    const Scale scale(factor);
    for (const ControlDef& a : kControls) {
      const Rect r = scale.Place(a.place);
      EXPECT_LE(std::abs(r.width - a.place.width * factor), 1.0) << a.name;
      EXPECT_LE(std::abs(r.height - a.place.height * factor), 1.0) << a.name;
      for (const ControlDef& b : kControls) {
        const Rect s = scale.Place(b.place);
        const int designed = b.place.left - (a.place.left + a.place.width);
        const int scaled = s.left - (r.left + r.width);
        EXPECT_EQ(designed == 0, scaled == 0) << a.name << " and " << b.name;
        EXPECT_EQ(designed < 0, scaled < 0) << a.name << " and " << b.name;
      }
    }
    EXPECT_EQ(scale.Place({0, 0, kForm.clientWidth, 1}).width, scale.Length(kForm.clientWidth));
  }
}

// A font is never larger than its scaled size, and at most a pixel smaller.
TEST(Scale, FontHeightsRoundDown) {
  const struct {
    double factor;
    int designed, scaled;
  } cases[] = {{1, -11, -11},    {1.25, -11, -13}, {1.5, -11, -16}, {2, -11, -22},
               {1.25, -40, -50}, {1.5, -40, -60},  {1.15, 20, 23},  {1.1, 10, 11}};
  for (const auto& c : cases) {
    EXPECT_EQ(Scale(c.factor).FontHeight(c.designed), c.scaled) << c.factor << " x " << c.designed;
  }
  const FontDef heading = Scale(1.5).Font(kHeadingFont);
  EXPECT_STREQ(heading.face, kHeadingFont.face);
  EXPECT_EQ(heading.height, -60);
  EXPECT_TRUE(heading.italic);
}

TEST(Scale, FactorsStayWithinBounds) {
  EXPECT_EQ(Scale().factor(), 1);
  EXPECT_EQ(Scale(0.75).factor(), 1);  // never smaller than designed
  EXPECT_EQ(Scale(-2).factor(), 1);
  EXPECT_EQ(Scale(std::numeric_limits<double>::quiet_NaN()).factor(), 1);
  EXPECT_EQ(Scale(std::numeric_limits<double>::infinity()).factor(), 1);
  EXPECT_EQ(Scale(3).factor(), 3);
  EXPECT_EQ(Scale(40).factor(), Scale::kMaxFactor);
}

TEST(Scale, FactorsFromText) {
  const struct {
    const char* text;
    double factor;  // 0: no factor
    double dpi;     // the factor when the text is a DPI; 0: none
  } cases[] = {
      {"1.5", 1.5, 1},       {"2", 2, 1},       {" 1.25\t", 1.25, 1}, {"144", 5, 1.5},
      {"120.0", 5, 1.25},    {"192", 5, 2},     {"96", 5, 1},         {"72", 5, 1},
      {"0.5", 1, 1},         {".5", 1, 1},      {"", 0, 0},           {" ", 0, 0},
      {"abc", 0, 0},         {"1,5", 0, 0},     {"-1.5", 0, 0},       {"0", 0, 0},
      {"1.2.3", 0, 0},       {"1e3", 0, 0},     {"1.5x", 0, 0},       {".", 0, 0},
      {"99999999999", 0, 0}, {"9999999", 5, 5}, {"10000000", 0, 0},   {"1.", 1, 1},
      {"+1.5", 0, 0},        {"inf", 0, 0},     {"nan", 0, 0},        {"0x1p1", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    const std::optional<Scale> factor = ScaleOfFactor(c.text), dpi = ScaleOfDpi(c.text);
    EXPECT_EQ(factor ? factor->factor() : 0, c.factor);
    EXPECT_EQ(dpi ? dpi->factor() : 0, c.dpi);
  }
  EXPECT_FALSE(ScaleOfFactor(nullptr));
  EXPECT_FALSE(ScaleOfDpi(nullptr));
}

// A window too large for the screen's work area is laid out at the largest scale
// below the wanted one (a whole DPI) at which its expanded layout fits; here its
// outer size is the table's client width by the expanded layout's height.
TEST(Scale, FitsTheWorkArea) {
  auto outer = [](const Scale& scale) {
    return Size{scale.Length(kForm.clientWidth), scale.Length(ExpandedLayout.height)};
  };
  const struct {
    double wanted;
    Size area;
    double factor;
  } cases[] = {
      {2, {1920, 1200}, 2},           // fits as it is
      {5, {1920, 1200}, 271 / 96.0},  // FOTOPLET_SCALE=5: as high as the screen
      {5, {1920, 1080}, 244 / 96.0},  // 425 * 244 / 96 = 1080.2, which rounds to 1080
      {2.5, {1024, 768}, 173 / 96.0},
      {3, {1280, 1024}, 231 / 96.0},   // a monitor at 300 per cent
      {4, {800, 2000}, 164 / 96.0},    // as wide as the screen
      {1.25, {560, 500}, 113 / 96.0},  // 466 * 113 / 96 = 548.5; 425 * 113 / 96 = 500.3
      {1.5, {640, 400}, 1},            // never smaller than designed, even off the screen
      {1, {100, 100}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.wanted) + " on " + std::to_string(c.area.width) + "x" +
                 std::to_string(c.area.height));
    const Scale fitted = FitScale(Scale(c.wanted), c.area, outer);
    EXPECT_DOUBLE_EQ(fitted.factor(), c.factor);
    if (fitted.factor() > Scale::kMinFactor) {
      EXPECT_LE(outer(fitted).width, c.area.width);
      EXPECT_LE(outer(fitted).height, c.area.height);
    }
    if (fitted.factor() < c.wanted) {  // one DPI more would not fit
      const Size larger = outer(Scale(fitted.factor() + 1 / 96.0));
      EXPECT_TRUE(larger.width > c.area.width || larger.height > c.area.height);
    }
  }
}

TEST(Scale, PlaceInsideMovesInAsLittleAsNeeded) {
  const struct {
    int wanted, length, start, room, placed;
  } cases[] = {
      {200, 500, 0, 1920, 200},       // inside already
      {400, 1800, 0, 1920, 120},      // its far end brought in
      {-50, 300, 0, 1920, 0},         // its near end brought in
      {100, 900, 40, 800, 40},        // longer than the room: from its start
      {2000, 100, 1920, 1280, 2000},  // a second screen to the right
      {1000, 400, 1920, 1280, 1920},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlaceInside(c.wanted, c.length, c.start, c.room), c.placed)
        << c.wanted << " " << c.length << " " << c.start << " " << c.room;
  }
}

}  // namespace
