/*
 * Shows a DirectoryList through FLTK's Fl_Browser_, which asks for rows, heights and drawing
 * through the item_ overrides. An item is an entry index disguised as a pointer, so it means
 * something only until the list is read anew; whatever changes the list therefore ends in Refill.
 * The selection lives in selected_, which item_select sets when the base class selects a row. Keys
 * and double-clicks are handled before or after the base class and lead to MoveTo or open.
 */
#include "hlavni/fltk/directory_browser.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdint>

#include "hlavni/pictures.h"
#include "os/os.h"
#include "text/utf8.h"

namespace fltk {
namespace {

// Items are entry indexes plus one, so that no item is a null pointer.
void* ToItem(int index) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(index + 1)); }
// Undoes ToItem: entry 0 travels as 1, and a null item gives -1.
int ToIndex(void* item) { return static_cast<int>(reinterpret_cast<std::intptr_t>(item)) - 1; }

}  // namespace

DirectoryBrowser::DirectoryBrowser(int x, int y, int w, int h, const std::string& directory,
                                   TextBox* pathLabel, const Scale& scale)
    : Fl_Browser_(x, y, w, h),
      list_(directory),
      pathLabel_(pathLabel),
      scale_(scale),
      rowHeight_(scale.Length(kForm.listItemHeight)) {
  type(FL_HOLD_BROWSER);
  box(FL_THIN_DOWN_BOX);  // kForm.listFrame: one pixel, so that three whole rows fit
  has_scrollbar(VERTICAL);
  scrollbar_size(scale.Length(Fl::scrollbar_size()));
  // Comes last because Refill computes the scroll position from the frame set above.
  Refill();
}

void DirectoryBrowser::select(int index) {
  if (index < 0 || index >= static_cast<int>(list_.Entries().size())) return;
  select_only(ToItem(index), 0);
}

void DirectoryBrowser::open(int index) {
  // Opening can fail, yet the entries are then read anew too, so Refill follows in either case.
  list_.Open(index);
  Refill();
}

void DirectoryBrowser::show_directory(const std::string& directory) {
  // Lists the folder without os::EnterFolder, so unlike open this leaves the process's current
  // directory alone.
  list_ = DirectoryList(directory);
  Refill();
}

void DirectoryBrowser::Refill() {
  selected_ = -1;
  // Makes the base class forget its old selected item, which could otherwise equal the new one and
  // make select_only do nothing.
  new_list();
  select_only(ToItem(list_.CurrentIndex()), 0);
  // The directory in the second row: its parent above it, its subfolders below.
  const int rows = static_cast<int>(list_.Entries().size());
  const int inside = h() - Fl::box_dh(box());
  // With rows of 16 pixels, 48 inside, 5 rows and the directory at index 2, this gives min(16, 32)
  // = 16, so row 1 is on top. At the root -16 becomes 0.
  position(
      std::max(0, std::min((list_.CurrentIndex() - 1) * rowHeight_, rows * rowHeight_ - inside)));
  if (pathLabel_ != nullptr) {
    // fl_width measures in the current font, so the label's must be set first.
    fl_font(pathLabel_->labelfont(), pathLabel_->labelsize());
    auto measure = [](const std::string& text) { return static_cast<int>(fl_width(text.c_str())); };
    pathLabel_->text(ShortenPath(text::ForDisplayOnOneLine(list_.Directory()), pathLabel_->w(),
                                 measure, os::kPathSeparator[0]));
  }
  redraw();
}

void DirectoryBrowser::MoveTo(int index) {
  const int count = static_cast<int>(list_.Entries().size());
  if (count == 0) return;
  index = std::max(0, std::min(index, count - 1));
  // Read before select_only, which scrolls by itself.
  const int before = position();
  select_only(ToItem(index), 0);
  const int top = index * rowHeight_, inside = h() - Fl::box_dh(box());
  // With rows of 16 and 48 inside, going from position 0 to index 4 gives max(0, 32) = 32, the row
  // at the bottom; from 32 to index 1 gives min(32, 16) = 16, the row on top.
  position(std::min(std::max(before, top + rowHeight_ - inside), top));
}

int DirectoryBrowser::Rows() const { return std::max(1, (h() - Fl::box_dh(box())) / rowHeight_); }

int DirectoryBrowser::handle(int event) {
  if (event == FL_KEYBOARD) {
    const int at = selected_ >= 0 ? selected_ : list_.CurrentIndex();
    const int page = std::max(1, Rows() - 1);  // a page on keeps one row in view
    switch (Fl::event_key()) {
      case FL_Enter:
      case FL_KP_Enter:
        if (selected_ >= 0) open(selected_);
        return 1;
      case FL_Up:
        MoveTo(at - 1);
        return 1;
      case FL_Down:
        MoveTo(at + 1);
        return 1;
      case FL_Page_Up:
        MoveTo(at - page);
        return 1;
      case FL_Page_Down:
        MoveTo(at + page);
        return 1;
      case FL_Home:
        MoveTo(0);
        return 1;
      case FL_End:
        MoveTo(static_cast<int>(list_.Entries().size()) - 1);
        return 1;
      default:
        break;
    }
  }
  const bool doubleClick =
      event == FL_PUSH && Fl::event_clicks() > 0 && Fl::event_button() == FL_LEFT_MOUSE;
  // Taken before the base class moves the selection, so a second click on another row only selects
  // it.
  const int before = selected_;
  const int handled = Fl_Browser_::handle(event);
  // The second click of a double-click opens the entry the first one selected.
  if (doubleClick && selected_ >= 0 && selected_ == before && find_item(Fl::event_y())) {
    // Cleared so that later code does not take this event for a double-click again.
    Fl::event_clicks(0);
    open(selected_);
  }
  return handled;
}

void* DirectoryBrowser::item_first() const { return list_.Entries().empty() ? nullptr : ToItem(0); }

void* DirectoryBrowser::item_next(void* item) const {
  const int next = ToIndex(item) + 1;
  return next < static_cast<int>(list_.Entries().size()) ? ToItem(next) : nullptr;
}

void* DirectoryBrowser::item_prev(void* item) const {
  const int previous = ToIndex(item) - 1;
  return previous >= 0 ? ToItem(previous) : nullptr;
}

// Refill and MoveTo multiply by rowHeight_, so rows must all be equally high.
int DirectoryBrowser::item_height(void*) const { return rowHeight_; }

std::string DirectoryBrowser::text(int index) const {
  return text::ForDisplayOnOneLine(list_.Entries()[index].name);
}

int DirectoryBrowser::item_width(void* item) const {
  const int index = ToIndex(item);
  fl_font(textfont(), textsize());
  return scale_.Length(list_.Entries()[index].level * kForm.listIndent + kForm.listFolderWidth +
                       2) +
         static_cast<int>(fl_width(text(index).c_str()));
}

void DirectoryBrowser::item_draw(void* item, int x, int y, int w, int h) const {
  const int index = ToIndex(item);
  const DirectoryEntry& entry = list_.Entries()[index];
  auto at = [this](int length) { return scale_.Length(length); };
  const int left = x + at(entry.level * kForm.listIndent);
  // The glyph on the row's ground as drawn: the selection colour or the list's own.
  Fl_Color ground = index == selected_ ? selection_color() : color();
  if (!active_r()) ground = fl_inactive(ground);
  unsigned char r = 0, g = 0, b = 0;
  Fl::get_color(ground, r, g, b);
  const Picture folder = DrawFolder(entry.open, Colour{r} << 16 | Colour{g} << 8 | b, scale_);
  fl_draw_image(folder.pixels.data(), left, y + (h - folder.height) / 2, folder.width,
                folder.height, folder.depth);
  fl_font(textfont(), textsize());
  const int textLeft = left + folder.width;
  auto measure = [](const std::string& text) { return static_cast<int>(fl_width(text.c_str())); };
  const std::string name = EndWithDots(text(index), x + w - at(2) - textLeft, measure);
  // The selected row's background is already drawn, in the selection colour.
  const Fl_Color ink = index == selected_ ? FL_WHITE : textcolor();
  fl_color(active_r() ? ink : fl_inactive(ink));
  // The final 0 turns off FLTK's symbols, so an "@" in a folder name is drawn as itself.
  fl_draw(name.c_str(), textLeft, y, x + w - textLeft, h, FL_ALIGN_LEFT, nullptr, 0);
}

void DirectoryBrowser::item_select(void* item, int value) {
  if (value) {
    selected_ = ToIndex(item);
  } else if (selected_ == ToIndex(item)) {
    selected_ = -1;
  }
}

int DirectoryBrowser::item_selected(void* item) const { return ToIndex(item) == selected_; }

}  // namespace fltk
