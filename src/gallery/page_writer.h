// The gallery page, byte for byte: head, coloured body, heading, one entry per
// picture, footer. Windows-1250 literals; each "\n" reaches the file as CR LF.
#pragma once

#include <string>

#include "gallery/settings.h"
#include "os/os.h"

// The program's home page, named in every page's generator tag and footer.
extern const char* const HomePageUrl;

// One picture on the page: linked to `high` when that is not empty.
struct PageEntry {
  std::string high;
  std::string low;
  std::string alt;
};

class GalleryPageWriter {
 public:
  // Creates the page and writes its head; false (and nothing written) when the
  // file cannot be created or its first line cannot be written.
  bool BeginPage(const std::string& path, const GallerySettings& settings);
  void WriteEntry(const PageEntry& entry);
  // Writes the footer and closes the page; false when any part of the page
  // after its first line could not be written or the file could not be closed.
  bool EndPage();

 private:
  void Append(const std::string& piece);
  void Flush();

  os::PageFile file_;
  std::string buffer_;  // pieces not yet written, flushed in large blocks
  bool complete_ = true;
};
