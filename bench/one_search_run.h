// The low-to-high run done the direct way, for comparison with the indexed run:
// one search of the high folder per thumbnail, so its cost grows with the square
// of the number of pictures. Writes the same page as MakeGalleryLowHigh.
#pragma once

#include "gallery/runs.h"
#include "gallery/settings.h"

void MakeGalleryOneSearchPerPicture(const GallerySettings& settings, RunHost& host);
