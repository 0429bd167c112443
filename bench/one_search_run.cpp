/*
 * Lists the low folder, searches the high folder anew for each thumbnail and writes each pair as
 * it is found; FinishRun is reached only when the page could be both begun and ended.
 */
#include "one_search_run.h"

#include "gallery/page_writer.h"
#include "gallery/pairing.h"
#include "wildcard_search.h"

void MakeGalleryOneSearchPerPicture(const GallerySettings& settings, RunHost& host) {
  GalleryPageWriter page;
  if (!page.BeginPage(settings.fileName, settings)) {
    host.NotifyUser("cannot write " + settings.fileName);
    return;
  }
  PageEntry entry;
  for (const std::string& low : DirectorySearch("low", "*.jpg")) {
    const std::vector<std::string> partners = DirectorySearch("high", PrefixPattern(low));
    // The first match is the partner, whatever others follow.
    PairLowHigh(low, partners.empty() ? std::string_view() : partners.front(), entry);
    page.WriteEntry(entry);
  }
  if (!page.EndPage()) {
    host.NotifyUser("cannot write " + settings.fileName);
    return;
  }
  FinishRun(settings.fileName, settings.openWhenDone, host);
}
