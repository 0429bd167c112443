#include "gallery/runs.h"

#include <cstdint>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "gallery/page_writer.h"
#include "gallery/pairing.h"
#include "gallery/partner_index.h"
#include "gallery/texts.h"
#include "os/listing_order.h"
#include "os/os.h"
#include "text/sentence.h"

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

// Writes the whole page, or leaves the old one as it was. Every folder the run
// reads is read, or the run fails, with the folder in `unreadable`: a folder that
// is not there lists nothing (no "low" is an empty gallery, no "high" one without
// links), but one that is there and cannot be read would make a wrong gallery.
Outcome WritePage(const Run& run, const GallerySettings& settings, std::string& unreadable) {
  if (!run.possible) return Outcome::kPageNotWritten;
  GalleryPageWriter page;
  if (!page.BeginPage(run.page, settings)) return Outcome::kPageNotWritten;
  // The two folders are read at once: the partner folder, and its index made, on a
  // thread of its own while this one reads the walked folder.
  std::optional<PartnerIndex> partners;
  os::Worker indexing([&] { partners.emplace(run.partners); });
  os::NameList pictures;
  const bool walkedRead = ListPictures(run.walked, pictures);
  indexing.Wait();
  if (!walkedRead) {
    unreadable = run.walked;
    return Outcome::kFolderUnreadable;
  }
  if (!partners->FolderRead()) {
    unreadable = run.partners;
    return Outcome::kFolderUnreadable;
  }
  PageEntry entry;
  for (std::string_view picture : pictures) {
    if (run.lowHigh) {
      PairLowHigh(picture, FindPartner(*partners, picture, PartnerRule::kOwnNameFirst), entry);
    } else {
      PairHighLow(picture, FindPartner(*partners, picture, PartnerRule::kPrefixOnly), entry);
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
  std::string unreadable;
  try {
    run = describe();
    described = true;
    outcome = WritePage(run, settings, unreadable);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {  // more names than a listing can hold
  }
  if (!described) run = describe();
  switch (outcome) {
    case Outcome::kWritten:
      break;
    case Outcome::kPageNotWritten:
      host.NotifyUser(text::Fill(kCannotWriteMessage, {run.page}));
      if (run.lowHigh) host.NotifyUser(kCannotWriteFollowUp);
      return;
    case Outcome::kFolderUnreadable:
      host.NotifyUser(text::Fill(kCannotReadFolder, {unreadable, run.page}));
      return;
  }
  if (!run.lowHigh) {
    // The high-to-low run's page links into "low" and "high" beside it: made where
    // missing, once the page is there; a failure to make them is ignored.
    try {
      os::CreateFolder(os::InFolder(run.walked, std::string(kLowFolder)));
      os::CreateFolder(os::InFolder(run.walked, std::string(kHighFolder)));
    } catch (const std::bad_alloc&) {
    }
  }
  FinishRun(run.page, settings.openWhenDone, host);
}

// Whether the page `fileName`, typed for the photo folder, would take the place of
// the folder "low" or "high" there (letter case aside), which the high-to-low run
// makes beside its page: "low", "./High", "sub/../low". Names as they are stored.
bool TakesPlaceOfFolder(const std::string& fileName) {
  const std::string stored = os::StoredName(fileName);
  std::vector<std::string_view> names;
  for (std::size_t at = 0; at <= stored.size();) {
    std::size_t end = stored.find_first_of(std::string("/") + os::kPathSeparator, at);
    if (end == std::string::npos) end = stored.size();
    const std::string_view name(stored.data() + at, end - at);
    if (name == "..") {
      if (names.empty()) return false;  // outside the folder
      names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    at = end + 1;
  }
  return names.size() == 1 && (os::CompareInListingOrder(names[0], kLowFolder, SIZE_MAX) == 0 ||
                               os::CompareInListingOrder(names[0], kHighFolder, SIZE_MAX) == 0);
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
        // Nor is the page put where the run must make one of its folders.
        run.possible = run.possible && !TakesPlaceOfFolder(settings.fileName);
        run.page = highDir.empty() ? settings.fileName
                                   : os::StoredName(os::InFolder(highDir, settings.fileName));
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

std::string MadeMessage(const std::string& page) { return text::Fill(kMadeMessage, {page}); }
