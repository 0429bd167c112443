// The icon as files: a Windows .ico for the resource compiler and PNG files for
// the desktops' icon themes. No library: both formats are written plainly.
#pragma once

#include <cstdint>
#include <vector>

#include "hlavni/pictures.h"

// A .ico holding every picture (RGBA, at most 256 pixels square) as a 32-bit bitmap.
std::vector<std::uint8_t> EncodeIco(const std::vector<Picture>& pictures);

// A PNG of an RGB or RGBA picture, 8 bits a channel, its data stored uncompressed.
std::vector<std::uint8_t> EncodePng(const Picture& picture);
