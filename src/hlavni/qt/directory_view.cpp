/*
 * Keeps the rows of a QListWidget in step with a DirectoryList. Opening an entry, showing another
 * directory and resizing the widget all end in Refill, which drops the rows and builds them again
 * from list_, so row i stands for entry i. An item carries its text, its level and whether its
 * folder is open; RowDelegate reads these back through the item roles when it paints or measures
 * the row.
 */
#include "hlavni/qt/directory_view.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "hlavni/form.h"
#include "hlavni/pictures.h"
#include "hlavni/qt/style.h"
#include "os/os.h"
#include "text/utf8.h"

namespace qt {
namespace {

// Refill writes these two roles and RowDelegate reads them. Numbers below Qt::UserRole belong to
// Qt's own item data.
constexpr int kLevelRole = Qt::UserRole;
constexpr int kOpenRole = Qt::UserRole + 1;

// A row: the folder glyph indented by its level, then the name, ended with "…" when
// it does not fit. The selected row is navy with white text, as a native list's.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    // The cast relies on the delegate being created with its QListWidget as parent.
    const auto* view = static_cast<const QListWidget*>(parent());
    const bool selected = option.state & QStyle::State_Selected;
    const bool enabled = option.state & QStyle::State_Enabled;
    // An enabled row takes the Active colours even in a window without focus, so the selection
    // does not fade there.
    const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;
    const QColor ground = selected ? view->palette().color(group, QPalette::Highlight)
                                   : view->palette().color(group, QPalette::Base);
    const QColor ink = selected ? view->palette().color(group, QPalette::HighlightedText)
                                : view->palette().color(group, QPalette::Text);
    painter->save();
    painter->fillRect(option.rect, ground);
    // The glyph drawn for the screen's pixels, so it stays sharp at every scale.
    const qreal ratio = painter->device()->devicePixelRatioF();
    const Scale scale(ratio);
    const int level = index.data(kLevelRole).toInt();
    const int left = option.rect.left() + level * kForm.listIndent;
    // The glyph has no transparency, so it is drawn on the row's own ground; the mask drops QRgb's
    // alpha byte.
    const Picture folder = DrawFolder(index.data(kOpenRole).toBool(),
                                      static_cast<Colour>(ground.rgb() & 0xFFFFFF), scale);
    // The QImage borrows the pixels without copying them, so `folder` must outlive `glyph`. The
    // line length is given because Qt would otherwise expect lines padded to four bytes.
    QImage glyph(folder.pixels.data(), folder.width, folder.height, folder.width * folder.depth,
                 QImage::Format_RGB888);
    glyph.setDevicePixelRatio(ratio);
    const QSizeF glyphSize = QSizeF(folder.width, folder.height) / ratio;
    const qreal glyphTop = option.rect.top() + (option.rect.height() - glyphSize.height()) / 2;
    painter->drawImage(QPointF(left, glyphTop), glyph);
    const int textLeft = left + kForm.listFolderWidth;
    const QFontMetrics metrics(option.font);
    // QRect::right() is one less than the true edge: a row from 0, 200 wide, gives 199, so the
    // name gets 200 - 2 - textLeft, two pixels staying free at the end.
    const QString name = RowText(index.data(Qt::DisplayRole).toString(), metrics,
                                 option.rect.right() + 1 - 2 - textLeft);
    painter->setFont(option.font);
    painter->setPen(ink);
    painter->drawText(QRect(textLeft, option.rect.top(), option.rect.right() + 1 - textLeft,
                            option.rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, name);
    if (option.state & QStyle::State_HasFocus && view->hasFocus()) {
      QPen dots(ink, 0, Qt::DotLine);
      painter->setPen(dots);
      painter->drawRect(QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const QFontMetrics metrics(option.font);
    const int level = index.data(kLevelRole).toInt();
    return QSize(level * kForm.listIndent + kForm.listFolderWidth + 2 +
                     metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()),
                 kForm.listItemHeight);
  }
};

}  // namespace

QString RowText(const QString& name, const QFontMetrics& metrics, int width) {
  return metrics.elidedText(name, Qt::ElideRight, width);
}

DirectoryView::DirectoryView(QWidget* parent, const std::string& directory, QLabel* pathLabel)
    : QListWidget(parent), list_(directory), pathLabel_(pathLabel) {
  // Qt does not take ownership through setItemDelegate; `this` as parent deletes the delegate and
  // is also what its paint() casts.
  setItemDelegate(new RowDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setUniformItemSizes(true);
  // RowText already shortens the names in the delegate.
  setTextElideMode(Qt::ElideNone);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(kForm.listFrame);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A double-click or Return opens the entry.
  connect(this, &QListWidget::activated, this, [this](const QModelIndex& index) {
    if (index.isValid()) open(index.row());
  });
}

void DirectoryView::resizeEvent(QResizeEvent* event) {
  QListWidget::resizeEvent(event);
  Refill();
}

std::string DirectoryView::text(int index) const {
  return text::ForDisplayOnOneLine(list_.Entries()[index].name);
}

// The rows are rebuilt even after a failure, and before the teller runs, since that may show a
// modal box over the list. The activated handler drops the returned message, so there the teller
// alone passes it on.
std::optional<std::string> DirectoryView::open(int index) {
  std::optional<std::string> problem = list_.Open(index);
  Refill();
  if (problem && tell_) tell_(*problem);
  return problem;
}

void DirectoryView::show_directory(const std::string& directory) {
  list_ = DirectoryList(directory);
  Refill();
}

void DirectoryView::Refill() {
  clear();
  const std::vector<DirectoryEntry>& entries = list_.Entries();
  for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
    // Giving the list as parent appends the item and hands it over; clear() deletes it at the next
    // refill.
    auto* item = new QListWidgetItem(QString::fromStdString(text(i)), this);
    item->setData(kLevelRole, entries[i].level);
    item->setData(kOpenRole, entries[i].open);
  }
  if (list_.CurrentIndex() >= 0 && list_.CurrentIndex() < count()) {
    setCurrentRow(list_.CurrentIndex());
    // The directory in the second row: its parent above it, its subfolders below.
    doItemsLayout();
    // The scroll bar's range must already count the new rows, or setValue would be clamped to the
    // old range.
    updateGeometries();
    // Scrolling goes by item, so the value is the top row: index 3 gives 2 and lands second, while
    // index 0 stays at 0.
    verticalScrollBar()->setValue(std::max(0, list_.CurrentIndex() - 1));
  }
  if (pathLabel_ != nullptr) {
    const QFontMetrics metrics(pathLabel_->font());
    pathLabel_->setText(QString::fromStdString(
        ShortenPath(text::ForDisplayOnOneLine(list_.Directory()), pathLabel_->width(),
                    WidthIn(metrics), os::kPathSeparator[0], "…")));
  }
}

}  // namespace qt
