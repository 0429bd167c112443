// Folders of pictures named as a phone camera names them: thumbnails in low/,
// full-quality pictures in high/. Made once per size and reused by later runs.
#pragma once

#include <cstddef>
#include <string>

struct PictureFolders {
  std::string root;            // holds low/ and high/
  std::size_t thumbnails = 0;  // pictures in low/
  std::size_t photos = 0;      // pictures in high/
  std::size_t linkedLow = 0;   // thumbnails with a partner in high/
  std::size_t linkedHigh = 0;  // photos with a thumbnail in low/
};

// The folders for `count` thumbnails under `parent`, made unless an earlier run
// left them complete. An empty root means they could not be made.
PictureFolders MakePictureFolders(const std::string& parent, std::size_t count);
