#include "picture_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Written last into a finished root; a root without it is made again.
const char kStampName[] = "complete";
const char kStampText[] = "pictures v1\n";

// The names of shot `i` (UTF-8, as on disk). Every shot has a thumbnail; in each
// 20 shots two have no full picture, one has two, one has a Czech description,
// one an upper-case ".JPG", one a lower-case name, and one full picture has no
// thumbnail at all. Every tenth thumbnail ends in ".JPG".
struct Shot {
  std::string thumbnail;
  std::vector<std::string> photos;
};

Shot ShotNames(std::size_t i) {
  char number[16];
  std::snprintf(number, sizeof number, "%08zu", i + 1);
  const std::string prefix = std::string("S55") + number;  // the 11 characters that pair
  Shot shot;
  shot.thumbnail = prefix + (i % 10 == 3 ? "m.JPG" : "m.jpg");
  switch (i % 20) {
    case 7:
    case 17:
      break;
    case 1:
      shot.photos = {prefix + "v-1.jpg", prefix + "v-2.jpg"};
      break;
    case 4:
      shot.photos = {prefix + "v.JPG"};
      break;
    case 5:
      shot.photos = {prefix + "v-výlet na Sněžku.jpg"};
      break;
    case 9:
      shot.photos = {std::string("s55") + number + "v.jpg"};
      break;
    case 11:
      shot.photos = {prefix + "v.jpg", std::string("IMG") + number + "v.jpg"};
      break;
    default:
      shot.photos = {prefix + "v.jpg"};
  }
  return shot;
}

bool Touch(const fs::path& path) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  return fd >= 0 && close(fd) == 0;
}

bool IsComplete(const fs::path& root) {
  std::ifstream in(root / kStampName);
  return std::string(std::istreambuf_iterator<char>(in), {}) == kStampText;
}

bool Make(const fs::path& root, std::size_t count) {
  std::error_code error;
  fs::remove_all(root, error);
  // The high-to-low run writes its page into high/ and creates these two there;
  // made up front so that every timed listing sees the same folders.
  if (!fs::create_directories(root / "low", error) ||
      !fs::create_directories(root / "high" / "low", error) ||
      !fs::create_directories(root / "high" / "high", error)) {
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const Shot shot = ShotNames(i);
    if (!Touch(root / "low" / shot.thumbnail)) return false;
    for (const std::string& photo : shot.photos) {
      if (!Touch(root / "high" / photo)) return false;
    }
  }
  std::ofstream(root / kStampName) << kStampText;
  return IsComplete(root);
}

}  // namespace

PictureFolders MakePictureFolders(const std::string& parent, std::size_t count) {
  PictureFolders folders;
  const fs::path root = fs::absolute(fs::path(parent) / std::to_string(count));
  if (!IsComplete(root) && !Make(root, count)) return folders;
  folders.root = root.string();
  for (std::size_t i = 0; i < count; ++i) {
    const Shot shot = ShotNames(i);
    folders.thumbnails++;
    folders.photos += shot.photos.size();
    if (shot.photos.empty()) continue;
    folders.linkedLow++;
    for (const std::string& photo : shot.photos) {
      if (photo.compare(0, 3, "IMG") != 0) folders.linkedHigh++;
    }
  }
  return folders;
}
