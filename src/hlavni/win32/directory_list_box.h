// A directory list (DLBHigh, DLBLow) as an owner-drawn Win32 list box: the path
// from the drive's root down, then the subfolders; an entry opens on double-click
// or Enter, and a path label shows the list's directory, shortened to fit.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "hlavni/directory_list.h"
#include "hlavni/form.h"

namespace win32 {

class DirectoryListBox {
 public:
  // Shows the process's current directory in `list`; `pathLabel` shows it too.
  DirectoryListBox(HWND list, HWND pathLabel);

  HWND Handle() const { return list_; }
  // The list's directory, in UTF-8 as every text inside the program.
  const std::string& Directory() const { return directory_.Directory(); }

  // Opens the selected entry: it becomes the list's and the process's directory.
  // One that cannot be opened leaves both and gives the message that says why.
  std::optional<std::string> OpenSelected();
  // Shows `directory` (absolute) as if it had been opened here.
  void ShowDirectory(const std::string& directory);
  // Draws one entry (WM_DRAWITEM), its folder glyph at `scale`.
  void Draw(const DRAWITEMSTRUCT& item, COLORREF text, COLORREF background,
            const Scale& scale) const;
  // Shows the directory in the path label, shortened to the label's width in its
  // font; again whenever the label changes size or font.
  void ShowPath();

 private:
  // Fills the rows anew from the directory list, its directory selected in the
  // second row, and shows that directory in the path label.
  void Refill();

  HWND list_;
  HWND pathLabel_;
  DirectoryList directory_;
};

}  // namespace win32
