// The two gallery runs. They report to the user and open the finished page
// through a RunHost, so the window passes the real one and tests a recorder.
#pragma once

#include <string>

#include "gallery/settings.h"

class RunHost {
 public:
  virtual ~RunHost() = default;
  // Shows `text` (UTF-8, "\n" a line break) modally; returns when closed.
  virtual void NotifyUser(const std::string& text) = 0;
  // Asks the shell to open `path` with its default program, without waiting for it;
  // false when it could not be handed over at all.
  virtual bool OpenDocument(const std::string& path) = 0;
};

// Writes settings.fileName in the current directory from the thumbnails in "low",
// each linked to its full-quality partner in "high" where one is found. A page is
// written whole or not at all: a run that fails (the page cannot be written, no
// memory, a "low" that is there but cannot be read) says so and leaves the old page.
void MakeGalleryLowHigh(const GallerySettings& settings, RunHost& host);

// Writes highDir/fileName from the photos in highDir, each paired with its
// thumbnail in lowDir, and once the page is written creates the folders "low" and
// "high" in highDir. When either folder is "" (a list without a directory), reports
// the page unwritable.
void MakeGalleryHighLow(const GallerySettings& settings, const std::string& highDir,
                        const std::string& lowDir, RunHost& host);

// Opens the finished page when asked to; otherwise, or when it cannot be opened,
// tells the user it is made.
void FinishRun(const std::string& page, bool openWhenDone, RunHost& host);

// The message that the page is made, naming it: shown by FinishRun, and by the
// window when the program opening the page fails later.
std::string MadeMessage(const std::string& page);
