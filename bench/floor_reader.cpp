// The floor a gallery run is measured against: reading its two folders and no
// more. Each folder given is read with getdents64 into a 1 MiB buffer; nothing is
// printed and no entry is examined.
//   floor_reader FOLDER...    exits 1 when a folder cannot be read
#include <fcntl.h>
#include <unistd.h>

#include <dirent.h>

#include <vector>

int main(int argc, char** argv) {
  std::vector<char> buffer(1 << 20);
  for (int i = 1; i < argc; ++i) {
    const int fd = open(argv[i], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 1;
    ssize_t got;
    while ((got = getdents64(fd, buffer.data(), buffer.size())) > 0) {
    }
    close(fd);
    if (got < 0) return 1;
  }
  return 0;
}
