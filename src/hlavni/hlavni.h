// The handlers of the main window TFhlavni, written once for every back end
// against FormView.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gallery/runs.h"
#include "gallery/settings.h"
#include "hlavni/view.h"
#include "os/os.h"

// What the handlers reach outside the window: the two runs, the shell's open
// action with the watch on the program it starts, and the clock that watch goes by.
// The window uses the real ones; tests put recorders here.
struct Services {
  std::function<void(const GallerySettings&, RunHost&)> makeLowHigh = MakeGalleryLowHigh;
  std::function<void(const GallerySettings&, const std::string&, const std::string&, RunHost&)>
      makeHighLow = MakeGalleryHighLow;
  std::function<std::optional<os::Opener>(const std::string&)> openDocument =
      os::OpenWithDefaultProgram;
  std::function<os::OpenerState(os::Opener)> checkOpener = os::CheckOpener;
  std::function<std::chrono::steady_clock::time_point()> now = std::chrono::steady_clock::now;
};

// How long after its start an opener that fails still counts as the page not
// opened.
inline constexpr std::chrono::milliseconds kOpenerFailureTime{5000};

class TFhlavni {
 public:
  explicit TFhlavni(FormView& view, Services services = Services());

  // The back end's one entry: runs the handler of the pressed button. An exception
  // escaping the handler is shown in a message box; the window stays usable.
  void Click(Control id);

  void FormCreate();
  void BmakeClick();
  void BmakehlClick();
  void Bmakehl2Click();
  void BendClick();

  // A folder (or a file in one) dropped on the window: it becomes the current
  // directory, and both directory lists show it, as if opened there. One that
  // cannot be opened is reported, and nothing changes.
  void FolderDropped(const std::string& path);
  // A drop that names no file on this computer (a web address, another host's
  // file, plain words): the user is told so, and nothing changes.
  void NothingLocalDropped();

  // The settings of a run, as the window holds them now.
  GallerySettings GatherSettings() const;

  // A program started to open a page has ended, as the window saw it
  // (FormView::WatchOpener): when it failed within kOpenerFailureTime of its start,
  // the user gets the message that the page is made, as if it had not been asked
  // to open. It is let go either way.
  void OpenerEnded(os::Opener opener);

 private:
  class WindowHost;
  struct Watched {
    os::Opener opener;
    std::string page;
    std::chrono::steady_clock::time_point started;
  };
  // Starts watching `opener`, which opens `page`.
  void Watch(os::Opener opener, const std::string& page);

  // Whether a layout sets Bmakehl's caption and hint, as a click does, or leaves
  // them as designed, as the window's creation does.
  enum class BmakehlCaption { Set, AsDesigned };
  void ApplyLayout(const Layout& layout, BmakehlCaption bmakehl = BmakehlCaption::Set);

  FormView& view_;
  Services services_;
  std::vector<Watched> openers_;
};
