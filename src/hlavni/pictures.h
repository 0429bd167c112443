// The pictures of the window, drawn in code so that every back end shows the same:
// Image1 (a photo print of a landscape) and the window's icon.
#pragma once

#include <cstdint>
#include <vector>

struct Picture {
  int width = 0;
  int height = 0;
  int depth = 0;                     // bytes a pixel: 3 (RGB) or 4 (RGBA)
  std::vector<std::uint8_t> pixels;  // rows top to bottom, no padding
};

// 147 x 110, 24 bits a pixel, for Image1.
Picture DrawImage1();
// kForm.iconSize square, RGBA, transparent around the print.
Picture DrawIcon();
// The same icon drawn at `size` pixels square, for the icon files of the packages.
Picture DrawIcon(int size);
