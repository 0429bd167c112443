// Writes the program's icon as a .ico file for the resource compiler. Built and
// run on the build machine, from the same drawing as the window's pictures.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "hlavni/pictures.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, unsigned value) {
  out.push_back(value & 0xFF);
  out.push_back((value >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& out, unsigned value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_icon FILE.ico\n");
    return 2;
  }
  const Picture icon = DrawIcon();  // RGBA
  const unsigned maskStride = ((icon.width + 31) / 32) * 4;
  const unsigned imageSize = 40 + icon.width * icon.height * 4 + maskStride * icon.height;

  std::vector<std::uint8_t> out;
  Put16(out, 0);  // the icon directory: reserved, type 1 (icon), one image
  Put16(out, 1);
  Put16(out, 1);
  out.push_back(static_cast<std::uint8_t>(icon.width));
  out.push_back(static_cast<std::uint8_t>(icon.height));
  out.push_back(0);  // no palette
  out.push_back(0);
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits a pixel
  Put32(out, imageSize);
  Put32(out, 6 + 16);  // the image follows the directory

  Put32(out, 40);  // BITMAPINFOHEADER; the height counts the colour and the mask rows
  Put32(out, icon.width);
  Put32(out, icon.height * 2);
  Put16(out, 1);
  Put16(out, 32);
  for (int i = 0; i < 6; ++i) Put32(out, 0);
  for (int y = icon.height - 1; y >= 0; --y) {  // BGRA rows, bottom up
    for (int x = 0; x < icon.width; ++x) {
      const std::uint8_t* p = &icon.pixels[(y * icon.width + x) * 4];
      out.insert(out.end(), {p[2], p[1], p[0], p[3]});
    }
  }
  for (int y = icon.height - 1; y >= 0; --y) {  // the mask: set where transparent
    std::vector<std::uint8_t> row(maskStride, 0);
    for (int x = 0; x < icon.width; ++x) {
      if (icon.pixels[(y * icon.width + x) * 4 + 3] == 0) row[x / 8] |= 0x80 >> (x % 8);
    }
    out.insert(out.end(), row.begin(), row.end());
  }

  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) return 1;
  const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
  return std::fclose(file) == 0 && written ? 0 : 1;
}
