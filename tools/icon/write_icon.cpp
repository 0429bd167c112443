// Writes the program's icon, drawn by the code that draws the window's pictures,
// as files for the packages. Built and run on the build machine.
//   write_icon FILE.ico          16, 32, 48 and 256 pixels, for the Windows program
//   write_icon SIZE FILE.png     one size, for the desktops' icon themes
//   write_icon SIZE FILE.rgba    one size as bare RGBA rows, for the tests
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "hlavni/pictures.h"
#include "icon_files.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Write(const char* path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

int Usage() {
  std::fprintf(
      stderr,
      "usage: write_icon FILE.ico | write_icon SIZE FILE.png | write_icon SIZE FILE.rgba\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && EndsWith(argv[1], ".ico")) {
    std::vector<Picture> sizes;
    for (int size : {16, 32, 48, 256}) sizes.push_back(DrawIcon(size));
    return Write(argv[1], EncodeIco(sizes)) ? 0 : 1;
  }
  if (argc != 3) return Usage();
  const int size = std::atoi(argv[1]);
  if (size < 16 || size > 256) return Usage();
  const Picture icon = DrawIcon(size);
  if (EndsWith(argv[2], ".png")) return Write(argv[2], EncodePng(icon)) ? 0 : 1;
  if (EndsWith(argv[2], ".rgba")) return Write(argv[2], icon.pixels) ? 0 : 1;
  return Usage();
}
