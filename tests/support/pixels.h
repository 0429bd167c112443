// Captured window pixels, whatever the toolkit: where two captures differ, where
// pixels meet a condition, how bright a pixel is, and the pictures of a failed
// comparison for a look.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace pixels {

// A rectangle of pixels, row by row, each 0xRRGGBB in its low 24 bits.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> values;
};

// Where two captures differ: "N pixels within WxH+X+Y", or "" when they are equal.
inline std::string Difference(const Pixels& a, const Pixels& b) {
  if (a.width != b.width || a.height != b.height || a.values.size() != b.values.size()) {
    return "sizes differ";
  }
  int count = 0, left = a.width, top = a.height, right = -1, bottom = -1;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      if (a.values[y * a.width + x] == b.values[y * a.width + x]) continue;
      ++count;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (count == 0) return "";
  std::ostringstream out;
  out << count << " pixels within " << right - left + 1 << "x" << bottom - top + 1 << "+" << left
      << "+" << top;
  return out.str();
}

// The bounding box of the pixels where `differs(x, y)`, within a width x height
// rectangle, as left, top, right, bottom (inclusive); left > right when there are none.
struct Box {
  int left, top, right, bottom;
};
template <typename Differs>
Box BoundsWhere(int width, int height, Differs differs) {
  Box box = {width, height, -1, -1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (!differs(x, y)) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

// Brightness of a captured pixel (0xRRGGBB), 0 to 255.
inline int Luma(std::uint32_t rgb) {
  return static_cast<int>(
      (299 * ((rgb >> 16) & 0xFF) + 587 * ((rgb >> 8) & 0xFF) + 114 * (rgb & 0xFF)) / 1000);
}

// Writes a capture as a binary PPM picture, for a look at a failure.
inline void Save(const Pixels& pixels, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return;
  std::fprintf(file, "P6 %d %d 255\n", pixels.width, pixels.height);
  for (auto value : pixels.values) {
    const unsigned char rgb[3] = {static_cast<unsigned char>(value >> 16),
                                  static_cast<unsigned char>(value >> 8),
                                  static_cast<unsigned char>(value)};
    std::fwrite(rgb, 1, 3, file);
  }
  std::fclose(file);
}

// When FOTOPLET_SCREEN_DUMPS names a folder, a failed comparison leaves both
// pictures there: NAME-shown.ppm and NAME-repainted.ppm.
inline void SaveForALook(const Pixels& shown, const Pixels& repainted, std::string name) {
  const char* folder = std::getenv("FOTOPLET_SCREEN_DUMPS");
  if (folder == nullptr) return;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '-';
  }
  Save(shown, std::string(folder) + "/" + name + "-shown.ppm");
  Save(repainted, std::string(folder) + "/" + name + "-repainted.ppm");
}

}  // namespace pixels
