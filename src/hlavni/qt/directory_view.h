// The directory list of the window (DLBHigh, DLBLow) in Qt: the path from the root
// down in open folders, the subfolders in closed ones, each row indented by its
// level behind the folder glyph, rows as high as the form says, names too wide ended
// with "...", a vertical scroll bar only. The arrows, Home, End, PgUp and PgDn move
// the selection; a double-click or Return opens the selected entry; the path label
// follows.
#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "hlavni/directory_list.h"

namespace qt {

// A row's name as it fits `width` in the font of `metrics`: whole, or its beginning
// ended with Qt's ellipsis.
QString RowText(const QString& name, const QFontMetrics& metrics, int width);

class DirectoryView : public QListWidget {
 public:
  // `directory` is UTF-8 or the bytes on disk; `pathLabel` shows it, shortened.
  DirectoryView(QWidget* parent, const std::string& directory, QLabel* pathLabel);

  const DirectoryList& list() const { return list_; }
  // The text entry `index` shows (before it is cut to the list's width).
  std::string text(int index) const;

  // Opens entry `index` as a double-click would: the list's directory and the
  // process's current directory change to it. One that cannot be opened leaves
  // both, and gives the message that says why, also to the teller set below.
  std::optional<std::string> open(int index);
  // Where a double-click or Return tells that its folder could not be opened.
  void set_teller(std::function<void(const std::string&)> tell) { tell_ = std::move(tell); }
  // Shows `directory` (absolute) as if it had been opened here.
  void show_directory(const std::string& directory);

 protected:
  // Filled at its size: the rows shown and the path label depend on it.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Fills the rows anew from the directory list, its directory selected in the
  // second row, and shows that directory in the path label.
  void Refill();

  DirectoryList list_;
  QLabel* pathLabel_;
  std::function<void(const std::string&)> tell_;
};

}  // namespace qt
