#include "gallery/runs.h"

#include <new>
#include <stdexcept>
#include <string>

#include "gallery/page_writer.h"
#include "gallery/pairing.h"
#include "gallery/partner_index.h"
#include "gallery/texts.h"
#include "os/os.h"

namespace {

// What sets the two runs apart: where the page goes and which folders are read.
struct Run {
  bool lowHigh = true;   // the low-to-high run: "nejde" follows its error message
  bool possible = true;  // false when a list had no directory to write into
  std::string page;      // the page, as every message names it and the shell opens it
  std::string walked;    // the folder whose pictures become the entries
  std::string partners;  // the folder their partners are looked for in
};

enum class Outcome { kWritten, kPageNotWritten, kFolderUnreadable };

// Writes the whole page, or leaves the old one as it was.
Outcome WritePage(const Run& run, const GallerySettings& settings) {
  if (!run.possible) return Outcome::kPageNotWritten;
  GalleryPageWriter page;
  if (!page.BeginPage(run.page, settings)) return Outcome::kPageNotWritten;
  os::NameList pictures;
  const bool read = ListPictures(run.walked, pictures);
  // A "low" that is there but cannot be read fails the low-to-high run (no "low" at
  // all is an empty gallery); the high-to-low run writes what it could read.
  if (!read && run.lowHigh) return Outcome::kFolderUnreadable;
  PartnerIndex partners(run.partners);  // read only when the walked folder could be
  PageEntry entry;
  for (std::string_view picture : pictures) {
    if (run.lowHigh) {
      PairLowHigh(picture, partners.Find(picture), entry);
    } else {
      PairHighLow(picture, partners.Find(picture), entry);
    }
    page.WriteEntry(entry);
  }
  return page.EndPage() ? Outcome::kWritten : Outcome::kPageNotWritten;
}

// The steps both runs share: the page written whole or not at all, then the
// folders it links into, then the end of the run; every failure is told with the
// page's name. Running out of memory is such a failure: `describe` (which gives
// the Run) and the writing are undone, and `describe` is asked again for the
// message once their memory is back.
template <class Describe>
void MakeGallery(const GallerySettings& settings, Describe describe, RunHost& host) {
  Run run;
  bool described = false;
  Outcome outcome = Outcome::kPageNotWritten;
  try {
    run = describe();
    described = true;
    outcome = WritePage(run, settings);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {  // more names than a listing can hold
  }
  if (!described) run = describe();
  switch (outcome) {
    case Outcome::kWritten:
      break;
    case Outcome::kPageNotWritten:
      host.NotifyUser(kCannotWriteMessage + run.page);
      if (run.lowHigh) host.NotifyUser(kCannotWriteFollowUp);
      return;
    case Outcome::kFolderUnreadable:
      host.NotifyUser(kCannotReadFolderBefore + run.walked + kCannotReadFolderMiddle + run.page +
                      kCannotReadFolderAfter);
      return;
  }
  if (!run.lowHigh) {
    // The high-to-low run's page links into "low" and "high" beside it: made where
    // missing, once the page is there; a failure to make them is ignored.
    try {
      os::CreateFolder(run.walked + os::kPathSeparator + std::string(kLowFolder));
      os::CreateFolder(run.walked + os::kPathSeparator + std::string(kHighFolder));
    } catch (const std::bad_alloc&) {
    }
  }
  FinishRun(run.page, settings.openWhenDone, host);
}

}  // namespace

void MakeGalleryLowHigh(const GallerySettings& settings, RunHost& host) {
  MakeGallery(
      settings,
      [&] {
        Run run;
        run.page = os::StoredName(settings.fileName);
        run.walked = std::string(kLowFolder);
        run.partners = std::string(kHighFolder);
        return run;
      },
      host);
}

void MakeGalleryHighLow(const GallerySettings& settings, const std::string& highDir,
                        const std::string& lowDir, RunHost& host) {
  MakeGallery(
      settings,
      [&] {
        Run run;
        run.lowHigh = false;
        // A list whose folder is gone has no directory: writing there would mean the
        // file system's root or the current directory, neither of which the user chose.
        run.possible = !highDir.empty() && !lowDir.empty();
        run.page = highDir.empty()
                       ? settings.fileName
                       : os::StoredName(highDir + os::kPathSeparator + settings.fileName);
        run.walked = highDir;
        run.partners = lowDir;
        return run;
      },
      host);
}

// A page that cannot be opened is still made: the user learns that, and where.
void FinishRun(const std::string& page, bool openWhenDone, RunHost& host) {
  if (openWhenDone && host.OpenDocument(page)) return;
  host.NotifyUser(MadeMessage(page));
}

std::string MadeMessage(const std::string& page) {
  return kMadeMessageBefore + page + kMadeMessageAfter;
}
