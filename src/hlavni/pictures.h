// The pictures of the window, drawn in code so that every back end shows the same:
// Image1 (a photo print of a landscape), the window's icon and the folder glyph of
// the directory lists.
#pragma once

#include <cstdint>
#include <vector>

#include "hlavni/form.h"

struct Picture {
  int width = 0;
  int height = 0;
  int depth = 0;                     // bytes a pixel: 3 (RGB) or 4 (RGBA)
  std::vector<std::uint8_t> pixels;  // rows top to bottom, no padding
};

// Image1, 24 bits a pixel: 147 x 110 as designed; at a larger scale the same scene
// drawn afresh at the scaled size, so it stays as smooth as at 96 DPI.
Picture DrawImage1(const Scale& scale = Scale());
// kForm.iconSize square, RGBA: a small and a large print, as Image1 shows them, on
// a transparent ground.
Picture DrawIcon();
// The same icon drawn at `size` pixels square, for the icon files of the packages.
Picture DrawIcon(int size);
// The glyph before a directory list's entry, kForm.listFolderWidth x
// kForm.listItemHeight at `scale`, RGB on `ground` (the row's colour, 0xRRGGBB):
// a folder, open (on the path) with its front flap tilted forward, or closed (a
// subfolder).
Picture DrawFolder(bool open, Colour ground, const Scale& scale = Scale());
