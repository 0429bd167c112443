#include "hlavni/hlavni.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "gallery/runs.h"
#include "hlavni/failure.h"
#include "hlavni/open_folder.h"
#include "hlavni/texts.h"
#include "text/utf8.h"

// Tells the user through the window's message box and opens pages with the shell,
// handing the program that opens one to the window to watch.
class TFhlavni::WindowHost : public RunHost {
 public:
  explicit WindowHost(TFhlavni& form) : form_(form) {}
  // A message may name a file whose name is not valid UTF-8.
  void NotifyUser(const std::string& text) override {
    form_.view_.ShowMessage(text::ForDisplay(text));
  }
  bool OpenDocument(const std::string& path) override {
    const std::optional<os::Opener> opener = form_.services_.openDocument(path);
    if (!opener) return false;
    if (*opener != os::kNoOpener) form_.Watch(*opener, path);
    return true;
  }

 private:
  TFhlavni& form_;
};

TFhlavni::TFhlavni(FormView& view, Services services)
    : view_(view), services_(std::move(services)) {}

void TFhlavni::Click(Control id) {
  ShowingFailures(
      [&] {
        switch (id) {
          case Control::Bmake:
            BmakeClick();
            break;
          case Control::Bmakehl:
            BmakehlClick();
            break;
          case Control::Bmakehl2:
            Bmakehl2Click();
            break;
          case Control::Bend:
            BendClick();
            break;
          default:
            break;
        }
      },
      [&](const char* text) { view_.ShowMessage(text); });
}

// Starts in the collapsed layout; the caption and hint of Bmakehl stay as designed.
void TFhlavni::FormCreate() { ApplyLayout(CollapsedLayout, BmakehlCaption::AsDesigned); }

void TFhlavni::BmakeClick() {
  WindowHost host(*this);
  services_.makeLowHigh(GatherSettings(), host);
}

// Shows the directory panel when it is hidden, hides it when it is shown.
void TFhlavni::BmakehlClick() {
  ApplyLayout(view_.Height() > CollapsedLayout.height ? CollapsedLayout : ExpandedLayout);
}

void TFhlavni::Bmakehl2Click() {
  WindowHost host(*this);
  services_.makeHighLow(GatherSettings(), view_.Directory(Control::DLBHigh),
                        view_.Directory(Control::DLBLow), host);
}

void TFhlavni::BendClick() { view_.Close(); }

void TFhlavni::FolderDropped(const std::string& path) {
  if (std::optional<std::string> problem = EnterFolderOf(path)) {
    view_.ShowError(*problem);
    return;
  }
  const std::string folder = os::CurrentDirectory();
  view_.ShowDirectory(Control::DLBHigh, folder);
  view_.ShowDirectory(Control::DLBLow, folder);
}

void TFhlavni::Watch(os::Opener opener, const std::string& page) {
  openers_.push_back({opener, page, services_.now()});
  view_.WatchOpener(opener);
}

// The opener is let go before any message shows: an end seen while a message box
// is open finds the others as they are.
void TFhlavni::OpenerEnded(os::Opener opener) {
  ShowingFailures(
      [&] {
        const auto now = services_.now();
        const auto at =
            std::find_if(openers_.begin(), openers_.end(),
                         [opener](const Watched& watched) { return watched.opener == opener; });
        if (at == openers_.end()) return;
        const os::OpenerState state = services_.checkOpener(opener);
        if (state == os::OpenerState::Running) {  // woken before its end: watched on
          view_.WatchOpener(opener);
          return;
        }
        const bool notOpened =
            state == os::OpenerState::Failed && now - at->started < kOpenerFailureTime;
        const std::string page = std::move(at->page);
        openers_.erase(at);
        if (notOpened) WindowHost(*this).NotifyUser(MadeMessage(page));
      },
      [&](const char* text) { view_.ShowMessage(text); });
}

void TFhlavni::NothingLocalDropped() { view_.ShowError(kDropNotLocal); }

GallerySettings TFhlavni::GatherSettings() const {
  GallerySettings settings;
  if (view_.Checked(Control::CBrespektovatnazev)) {
    settings.fileName = view_.Text(Control::Esoubor);
  }  // otherwise kDefaultFileName, whatever Esoubor holds
  settings.title = view_.Text(Control::Etitle);
  settings.bgColor = view_.Text(Control::Ebgcolor);
  settings.textColor = view_.Text(Control::Etext);
  settings.linkColor = view_.Text(Control::Elink);
  settings.vlinkColor = view_.Text(Control::Evlink);
  settings.alinkColor = view_.Text(Control::Ealink);
  settings.openWhenDone = view_.Checked(Control::CBnahled);
  return settings;
}

// The steps in the order the window has always taken them; later steps read
// states that earlier ones set. Bmakehl2's first step goes with Bmakehl's.
void TFhlavni::ApplyLayout(const Layout& layout, BmakehlCaption bmakehl) {
  view_.SetHeight(layout.height);
  if (bmakehl == BmakehlCaption::Set) {
    view_.SetCaption(Control::Bmakehl, layout.bmakehlCaption);
    view_.SetShowHint(Control::Bmakehl, layout.bmakehlShowsHint);
    view_.SetEnabled(Control::Bmakehl2, layout.panelEnabled);
  }
  view_.SetVisible(Control::Label9, layout.panelShown);
  view_.SetVisible(Control::Label8, view_.Visible(Control::Label9));
  view_.SetEnabled(Control::Bmakehl2, layout.panelEnabled);
  view_.SetEnabled(Control::DLBLow, view_.Enabled(Control::Bmakehl2));
  view_.SetEnabled(Control::DLBHigh, view_.Enabled(Control::DLBLow));
  view_.SetVisible(Control::Shape1, layout.panelShown);
}
