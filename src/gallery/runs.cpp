#include "gallery/runs.h"

#include "gallery/page_writer.h"
#include "gallery/pairing.h"
#include "gallery/partner_index.h"
#include "gallery/texts.h"
#include "os/os.h"

namespace {

// The page could not be created, or not written in full: the low-to-high run
// follows the error with a second message, the high-to-low run does not.
void ReportUnwritable(const std::string& shown, bool lowHigh, RunHost& host) {
  host.NotifyUser(kCannotWriteMessage + shown);
  if (lowHigh) host.NotifyUser(kCannotWriteFollowUp);
}

}  // namespace

void MakeGalleryLowHigh(const GallerySettings& settings, RunHost& host) {
  const std::string fileName = os::StoredName(settings.fileName);  // what the messages name
  GalleryPageWriter page;
  if (!page.BeginPage(fileName, settings)) {
    ReportUnwritable(fileName, true, host);
    return;
  }
  PartnerIndex high("high");
  os::NameList lows;
  ListPictures("low", lows);
  PageEntry entry;
  for (std::string_view low : lows) {
    PairLowHigh(low, high.Find(low), entry);
    page.WriteEntry(entry);
  }
  if (!page.EndPage()) {
    ReportUnwritable(fileName, true, host);
    return;
  }
  FinishRun(fileName, settings.openWhenDone, host);
}

void MakeGalleryHighLow(const GallerySettings& settings, const std::string& highDir,
                        const std::string& lowDir, RunHost& host) {
  const std::string pagePath = os::StoredName(highDir + os::kPathSeparator + settings.fileName);
  // A list whose folder is gone has no directory: writing there would mean the
  // file system's root or the current directory, neither of which the user chose.
  if (highDir.empty() || lowDir.empty()) {
    ReportUnwritable(highDir.empty() ? settings.fileName : pagePath, false, host);
    return;
  }
  GalleryPageWriter page;
  if (!page.BeginPage(pagePath, settings)) {
    ReportUnwritable(pagePath, false, host);
    return;
  }
  os::CreateFolder(highDir + os::kPathSeparator + "low");  // may exist already
  os::CreateFolder(highDir + os::kPathSeparator + "high");
  PartnerIndex low(lowDir);
  os::NameList highs;
  ListPictures(highDir, highs);
  PageEntry entry;
  for (std::string_view high : highs) {
    PairHighLow(high, low.Find(high), entry);
    page.WriteEntry(entry);
  }
  if (!page.EndPage()) {
    ReportUnwritable(pagePath, false, host);
    return;
  }
  FinishRun(pagePath, settings.openWhenDone, host);
}

void FinishRun(const std::string& page, bool openWhenDone, RunHost& host) {
  if (openWhenDone) {
    host.OpenDocument(page);
  } else {
    host.NotifyUser(kMadeMessageBefore + page + kMadeMessageAfter);
  }
}
