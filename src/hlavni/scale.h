// Screen geometry: a rectangle, a size, a font, and the scale that turns the form table's
// places, sizes and fonts (designed at 96 dots per inch) into a screen's pixels.
#pragma once

#include <functional>
#include <optional>

// A place or a size in pixels: left and top edges, width and height.
struct Rect {
  int left, top, width, height;
};

// A font as designed; each back end maps the face onto one it has.
struct FontDef {
  const char* face;
  int height;  // negative: character height in pixels, as the platform's fonts give it
  bool italic;
};

// A window's scale: the dots per inch of its screen over 96. Every place, size and
// font height of the table reaches the screen through one Scale, so a window at
// 96 DPI is exactly the table and a denser one the table enlarged.
class Scale {
 public:
  // The factor is kept within kMinFactor to kMaxFactor: the form is never drawn
  // smaller than designed, nor larger than any screen needs.
  explicit Scale(double factor = 1.0);
  static constexpr double kMinFactor = 1.0, kMaxFactor = 5.0;

  double factor() const { return factor_; }
  // A length in screen pixels: the nearest whole pixel, halves away from zero.
  int Length(int pixels) const;
  // A rectangle scaled by its edges, so that controls that touch as designed touch
  // at every scale: width and height differ from Length(width) by a pixel at most.
  Rect Place(const Rect& place) const;
  // A font's height in screen pixels: the scaled height rounded down, never up, so
  // that a text that fits its control at 96 DPI fits it at every scale.
  int FontHeight(int pixels) const;
  // The font with its height scaled so.
  FontDef Font(const FontDef& font) const;
  // Screen pixels back in the table's: Design(Length(n)) is n.
  int Design(int pixels) const;

  bool operator==(const Scale& other) const { return factor_ == other.factor_; }
  bool operator!=(const Scale& other) const { return factor_ != other.factor_; }

 private:
  double factor_;
};

// A size in screen pixels.
struct Size {
  int width, height;
};

// The scale for a window whose outer size at a scale is `outer` (its expanded
// layout, the largest) on a screen whose work area is `area`: `wanted`, lowered
// until the window fits. The factors tried below `wanted` are whole dots per inch
// over 96; at kMinFactor the window is as designed, whether it fits or not.
Scale FitScale(const Scale& wanted, Size area, const std::function<Size(const Scale&)>& outer);

// Where a window `length` long starts on a screen's span from `start`, `room` long,
// when it would start at `wanted`: moved in as little as brings its far end inside,
// and its near end never before `start`.
int PlaceInside(int wanted, int length, int start, int room);

// The scale a factor written as a number asks for ("1.5", as FOTOPLET_SCALE holds
// it); nothing when the text is not a positive number.
std::optional<Scale> ScaleOfFactor(const char* text);
// The scale of a screen of `dpi` dots per inch ("144", as the X resource Xft.dpi
// holds it); nothing when the text is not a positive number.
std::optional<Scale> ScaleOfDpi(const char* text);
