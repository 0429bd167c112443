#include "hlavni/pictures.h"

#include <algorithm>
#include <cmath>

#include "hlavni/form.h"

namespace {

struct Rgb {
  double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb FromColour(Colour c) {
  return {static_cast<double>(c >> 16), static_cast<double>((c >> 8) & 0xFF),
          static_cast<double>(c & 0xFF)};
}

// A landscape at (u, v) in 0..1 across and down: sky, sun, two hills and a lake.
Rgb Landscape(double u, double v) {
  const Rgb sky = Mix({70, 130, 210}, {200, 225, 250}, v / 0.6);
  const double sun = std::hypot(u - 0.72, (v - 0.22) * 0.75);
  Rgb colour = sun < 0.09 ? Rgb{255, 225, 90} : Mix({255, 240, 170}, sky, (sun - 0.09) / 0.08);
  const double farHill = 0.48 - 0.10 * std::sin(u * 5.0 + 0.6);
  const double nearHill = 0.62 - 0.08 * std::sin(u * 3.4 + 2.2);
  if (v > farHill) colour = Mix({70, 120, 90}, {50, 95, 70}, (v - farHill) * 6);
  if (v > nearHill) colour = Mix({95, 160, 60}, {60, 120, 40}, (v - nearHill) * 3);
  if (v > 0.80 && std::abs(u - 0.35) < 0.28 - (v - 0.80) * 0.5) {
    colour = Mix({110, 170, 220}, {60, 110, 180}, (v - 0.80) * 5);  // the lake
  }
  return colour;
}

// Paints a print: a white border around the landscape, `border` pixels wide.
template <typename Put>
void PaintPrint(int left, int top, int width, int height, int border, Put put) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool inside = x >= border && y >= border && x < width - border && y < height - border;
      const Rgb c = inside ? Landscape((x - border + 0.5) / (width - 2 * border),
                                       (y - border + 0.5) / (height - 2 * border))
                           : Rgb{248, 248, 244};
      put(left + x, top + y, c);
    }
  }
}

Picture Blank(int width, int height, int depth) {
  Picture picture;
  picture.width = width;
  picture.height = height;
  picture.depth = depth;
  picture.pixels.assign(static_cast<size_t>(width) * height * depth, 0);
  return picture;
}

void Put(Picture& picture, int x, int y, Rgb c, double alpha = 1.0) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
  std::uint8_t* p = &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * picture.depth];
  p[0] = static_cast<std::uint8_t>(std::lround(c.r));
  p[1] = static_cast<std::uint8_t>(std::lround(c.g));
  p[2] = static_cast<std::uint8_t>(std::lround(c.b));
  if (picture.depth == 4) p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
}

}  // namespace

Picture DrawImage1(const Scale& scale) {
  const Rect place = scale.Place(Describe(Control::Image1).place);
  Picture picture = Blank(place.width, place.height, 3);
  const Rgb window = FromColour(kForm.background);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) Put(picture, x, y, window);
  }
  // A thumbnail behind, the full picture in front, each with a shadow; places and
  // sizes as at 96 DPI, scaled.
  const int offset = scale.Length(3);
  auto print = [&](Rect designed, int border) {
    const Rect r = scale.Place(designed);
    for (int y = r.top + offset; y < r.top + r.height + offset; ++y) {
      for (int x = r.left + offset; x < r.left + r.width + offset; ++x) {
        Put(picture, x, y, Mix(window, {}, 0.5));
      }
    }
    PaintPrint(r.left, r.top, r.width, r.height, scale.Length(border),
               [&](int x, int y, Rgb c) { Put(picture, x, y, c); });
  };
  print({6, 8, 52, 40}, 3);
  print({34, 24, 106, 80}, 5);
  return picture;
}

Picture DrawIcon() { return DrawIcon(kForm.iconSize); }

namespace {

// Lays a black shadow of `opacity` over the pixel at (x, y) of an RGBA picture.
void Shade(Picture& picture, int x, int y, double opacity) {
  if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
  std::uint8_t* p = &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 4];
  const double below = p[3] / 255.0;
  const double alpha = opacity + below * (1 - opacity);
  for (int c = 0; c < 3; ++c) {
    p[c] = static_cast<std::uint8_t>(std::lround(p[c] * below * (1 - opacity) / alpha));
  }
  p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
}

}  // namespace

// What Image1 shows, on a transparent square: a thumbnail behind, to the upper left,
// and the full picture in front, each a print with a white border and a shadow.
// Places are in 32nds of the side, so every size shows the same.
Picture DrawIcon(int size) {
  Picture picture = Blank(size, size, 4);  // transparent
  auto at = [size](double part) { return static_cast<int>(std::lround(size * part / 32)); };
  const int offset = std::max(1, at(1));
  auto print = [&](double left, double top, double right, double bottom, double border) {
    const int x0 = at(left), y0 = at(top), x1 = at(right), y1 = at(bottom);
    for (int y = y0 + offset; y < y1 + offset; ++y) {
      for (int x = x0 + offset; x < x1 + offset; ++x) Shade(picture, x, y, 0.35);
    }
    PaintPrint(x0, y0, x1 - x0, y1 - y0, std::max(1, at(border)),
               [&](int x, int y, Rgb c) { Put(picture, x, y, c); });
  };
  print(1, 4, 15, 15, 1);     // the thumbnail
  print(9, 11, 30, 28, 1.5);  // the full picture
  return picture;
}

namespace {

struct Point {
  double x, y;
};

// Whether `p` lies inside the polygon (even-odd rule) and how far it lies from its
// nearest edge.
bool Inside(Point p, const std::vector<Point>& polygon, double& distance) {
  bool inside = false;
  distance = 1e9;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point a = polygon[j], b = polygon[i];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) {
      inside = !inside;
    }
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t =
        std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    distance = std::min(distance, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy));
  }
  return inside;
}

}  // namespace

// Drawn in 96-DPI pixels and sampled 4 x 4 times a pixel at the scale: at 96 DPI every
// edge falls on whole pixels and stays sharp, at a larger scale it is smoothed. The
// outline is one designed pixel wide, inside each shape.
Picture DrawFolder(bool open, Colour ground, const Scale& scale) {
  const Rgb paper{240, 220, 120}, flap{255, 240, 170}, edge{120, 90, 20};
  // The folder, 14 x 11 with its tab, centred in the row; the open one's flap
  // reaches 2 further right.
  const std::vector<Point> back = {{2, 5}, {3, 3}, {8, 3}, {9, 5}, {16, 5}, {16, 14}, {2, 14}};
  const std::vector<Point> front = {{5, 8}, {18, 8}, {15, 14}, {2, 14}};
  Picture picture =
      Blank(scale.Length(kForm.listFolderWidth), scale.Length(kForm.listItemHeight), 3);
  const double factor = scale.factor();
  constexpr int kSamples = 4;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Point p{(x + (sx + 0.5) / kSamples) / factor, (y + (sy + 0.5) / kSamples) / factor};
          Rgb c = FromColour(ground);
          double distance = 0;
          if (Inside(p, back, distance)) c = distance < 1 ? edge : paper;
          if (open && Inside(p, front, distance)) c = distance < 1 ? edge : flap;
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      constexpr double kCount = kSamples * kSamples;
      Put(picture, x, y, {sum.r / kCount, sum.g / kCount, sum.b / kCount});
    }
  }
  return picture;
}
