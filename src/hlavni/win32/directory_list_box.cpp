/*
 * Keeps a list box and its path label in step with one DirectoryList and paints the list's rows.
 * Construction, opening an entry and ShowDirectory all end in Refill, which makes the rows anew,
 * selects the current one and calls ShowPath last. Draw takes a row's number as an index into
 * Entries(), so the rows must stay in that order and be refilled whenever directory_ changes.
 */
#include "hlavni/win32/directory_list_box.h"

#include "hlavni/win32/paint.h"
#include "hlavni/win32/text.h"
#include "os/os.h"
#include "os/scoped_dc.h"
#include "text/utf8.h"

namespace win32 {

DirectoryListBox::DirectoryListBox(HWND list, HWND pathLabel)
    : list_(list), pathLabel_(pathLabel), directory_(os::CurrentDirectory()) {
  Refill();
}

std::optional<std::string> DirectoryListBox::OpenSelected() {
  const LRESULT selected = SendMessageW(list_, LB_GETCURSEL, 0, 0);
  // LB_ERR means that no row is selected: the list stays as it is and there is no message.
  if (selected == LB_ERR) return std::nullopt;
  // A folder that is gone: the list is read anew.
  std::optional<std::string> problem = directory_.Open(static_cast<int>(selected));
  Refill();
  return problem;
}

void DirectoryListBox::ShowDirectory(const std::string& directory) {
  directory_ = DirectoryList(directory);
  Refill();
}

void DirectoryListBox::Refill() {
  // Redrawing is off while the rows are replaced, or the list would flicker. Turning it on again
  // paints nothing by itself, hence the InvalidateRect after it.
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list_, LB_RESETCONTENT, 0, 0);
  for (const DirectoryEntry& entry : directory_.Entries()) {
    SendMessageW(list_, LB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(Wide(text::ForDisplayOnOneLine(entry.name)).c_str()));
  }
  // The directory selected, in the second row under its parent where there is one.
  const int current = directory_.CurrentIndex();
  SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(current), 0);
  // With current 3 the top row is 2, the parent; with current 0 it stays 0, as there is no row -1.
  SendMessageW(list_, LB_SETTOPINDEX, static_cast<WPARAM>(current > 0 ? current - 1 : 0), 0);
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, TRUE);
  ShowPath();
}

void DirectoryListBox::ShowPath() {
  RECT box;
  GetClientRect(pathLabel_, &box);
  std::string shown;
  {  // measured in the label's font; its DC is given back before its text changes
    const os::ScopedGetDC dc(pathLabel_);
    // Declared after the DC, so destroyed before it: the old font is back in place when the DC is
    // released.
    const os::ScopedSelectObject font(
        dc, reinterpret_cast<HFONT>(SendMessageW(pathLabel_, WM_GETFONT, 0, 0)));
    auto measure = [&dc](const std::string& utf8) {
      const std::wstring text = Wide(utf8);
      SIZE size = {0, 0};
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
      return static_cast<int>(size.cx);
    };
    shown = ShortenPath(text::ForDisplayOnOneLine(directory_.Directory()), box.right - box.left,
                        measure, os::kPathSeparator[0], "...");  // as DrawText's ellipses
  }
  SetWindowTextW(pathLabel_, Wide(shown).c_str());
}

void DirectoryListBox::Draw(const DRAWITEMSTRUCT& item, COLORREF text, COLORREF background,
                            const Scale& scale) const {
  const auto& entries = directory_.Entries();
  HDC dc = item.hDC;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const COLORREF fill = selected ? GetSysColor(COLOR_HIGHLIGHT) : background;
  const os::GdiObject<HBRUSH> brush(CreateSolidBrush(fill));
  FillRect(dc, &item.rcItem, brush.get());
  // An empty list box that has the focus sends itemID -1, which as an unsigned number is past
  // every entry: only the fill and the focus mark are drawn then.
  if (item.itemID < entries.size()) {
    const DirectoryEntry& entry = entries[item.itemID];
    const int left = item.rcItem.left + scale.Length(entry.level * kForm.listIndent);
    // The glyph is made on the row's own fill, because DrawPicture copies opaque pixels.
    const Picture folder = DrawFolder(entry.open, FromColorRef(fill), scale);
    const int height = item.rcItem.bottom - item.rcItem.top;
    DrawPicture(dc, left, item.rcItem.top + (height - folder.height) / 2, folder);
    RECT label = item.rcItem;
    label.left = left + folder.width;
    const std::wstring name = Wide(text::ForDisplayOnOneLine(entry.name));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
    // DT_NOPREFIX keeps an "&" in a folder's name from turning into an underline.
    DrawTextW(dc, name.c_str(), static_cast<int>(name.size()), &label,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
    DrawFocusMark(dc, item.rcItem, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : text);
  }
}

}  // namespace win32
