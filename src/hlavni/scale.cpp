#include "hlavni/scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

Scale::Scale(double factor)
    : factor_(std::isfinite(factor) ? std::clamp(factor, kMinFactor, kMaxFactor) : kMinFactor) {}

int Scale::Length(int pixels) const { return static_cast<int>(std::lround(pixels * factor_)); }

Rect Scale::Place(const Rect& place) const {
  const int left = Length(place.left), top = Length(place.top);
  return {left, top, Length(place.left + place.width) - left,
          Length(place.top + place.height) - top};
}

int Scale::FontHeight(int pixels) const {
  const double scaled = std::abs(pixels) * factor_ + 1e-9;  // 1.15 * 20 is 23, not 22.99...
  const int height = static_cast<int>(std::floor(scaled));
  return pixels < 0 ? -height : height;
}

FontDef Scale::Font(const FontDef& font) const {
  return {font.face, FontHeight(font.height), font.italic};
}

int Scale::Design(int pixels) const { return static_cast<int>(std::lround(pixels / factor_)); }

Scale FitScale(const Scale& wanted, Size area, const std::function<Size(const Scale&)>& outer) {
  auto fits = [&](const Scale& scale) {
    const Size size = outer(scale);
    return size.width <= area.width && size.height <= area.height;
  };
  if (fits(wanted)) return wanted;
  // The dots per inch just below the wanted scale's, down to 97.
  for (int dpi = static_cast<int>(std::ceil(wanted.factor() * 96 - 1e-9)) - 1; dpi > 96; --dpi) {
    const Scale scale(dpi / 96.0);
    if (fits(scale)) return scale;
  }
  return Scale(Scale::kMinFactor);
}

int PlaceInside(int wanted, int length, int start, int room) {
  return std::max(start, std::min(wanted, start + room - length));
}

namespace {

// A plain decimal number ("2", "1.25", " 144.0 "), read the same in every locale:
// digits with a point, no sign, no exponent, blanks around it.
std::optional<double> ParseNumber(const char* text) {
  if (text == nullptr) return std::nullopt;
  const char* end = text + std::strlen(text);
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (text != end && blank(*text)) ++text;
  while (end != text && blank(end[-1])) --end;
  double value = 0;
  const auto [stop, error] = std::from_chars(text, end, value, std::chars_format::fixed);
  if (error != std::errc() || stop != end) return std::nullopt;
  // Not "inf" or "nan" either, nor a minus, nor more dots per inch than any screen has.
  if (!(value > 0 && value < 1e7)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Scale> ScaleOfFactor(const char* text) {
  const std::optional<double> factor = ParseNumber(text);
  if (!factor) return std::nullopt;
  return Scale(*factor);
}

std::optional<Scale> ScaleOfDpi(const char* text) {
  const std::optional<double> dpi = ParseNumber(text);
  if (!dpi) return std::nullopt;
  return Scale(*dpi / 96);
}
