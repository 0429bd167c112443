// The handlers of the main window TFhlavni, written once for every back end
// against FormView.
#pragma once

#include <functional>
#include <string>

#include "gallery/runs.h"
#include "gallery/settings.h"
#include "hlavni/view.h"
#include "os/os.h"

// What the handlers reach outside the window: the two runs and the shell's open
// action. The window uses the real ones; tests put recorders here.
struct Services {
  std::function<void(const GallerySettings&, RunHost&)> makeLowHigh = MakeGalleryLowHigh;
  std::function<void(const GallerySettings&, const std::string&, const std::string&, RunHost&)>
      makeHighLow = MakeGalleryHighLow;
  std::function<void(const std::string&)> openDocument = os::OpenWithDefaultProgram;
};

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

 private:
  // Whether a layout sets Bmakehl's caption and hint, as a click does, or leaves
  // them as designed, as the window's creation does.
  enum class BmakehlCaption { Set, AsDesigned };
  void ApplyLayout(const Layout& layout, BmakehlCaption bmakehl = BmakehlCaption::Set);

  FormView& view_;
  Services services_;
};
