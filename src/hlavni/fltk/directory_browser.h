// The directory list of the window (DLBHigh, DLBLow) in FLTK, as a Windows list box
// shows and drives it: the path from the root down in open folders, the subfolders
// in closed ones, items as high as the form says (16 pixels at 96 DPI), names too
// wide ended with "...", a vertical scroll bar only. The arrows, Home, End, PgUp and PgDn move the
// selection; a double-click or Enter opens the selected entry; the path label follows.
#pragma once

#include <FL/Fl_Browser_.H>

#include "hlavni/directory_list.h"
#include "hlavni/fltk/widgets.h"

namespace fltk {

class DirectoryBrowser : public Fl_Browser_ {
 public:
  // `directory` (UTF-8, as every text inside the program); `pathLabel` shows it, shortened. Rows,
  // folder glyphs and the scroll bar are drawn at `scale`.
  DirectoryBrowser(int x, int y, int w, int h, const std::string& directory, TextBox* pathLabel,
                   const Scale& scale);

  // A row's height in pixels.
  int row_height() const { return rowHeight_; }

  const DirectoryList& list() const { return list_; }
  int selected() const { return selected_; }
  // The text entry `index` shows (before it is cut to the list's width).
  std::string text(int index) const;
  void select(int index);

  // Opens entry `index` as a double-click would: the list's directory and the
  // process's current directory change to it.
  void open(int index);
  // Shows `directory` (absolute) as if it had been opened here.
  void show_directory(const std::string& directory);

  int handle(int event) override;

 protected:
  void* item_first() const override;
  void* item_next(void* item) const override;
  void* item_prev(void* item) const override;
  int item_height(void* item) const override;
  int item_width(void* item) const override;
  void item_draw(void* item, int x, int y, int w, int h) const override;
  void item_select(void* item, int value) override;
  int item_selected(void* item) const override;

 private:
  // Fills the rows anew from the directory list, its directory selected in the
  // second row, and shows that directory in the path label.
  void Refill();
  // Selects entry `index` (kept within the list) and scrolls as little as shows it whole.
  void MoveTo(int index);
  int Rows() const;  // how many rows show at once

  DirectoryList list_;
  TextBox* pathLabel_;
  Scale scale_;
  int rowHeight_;
  int selected_ = -1;
};

}  // namespace fltk
