#include "hlavni/qt/message_box.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "hlavni/form.h"
#include "hlavni/qt/style.h"
#include "hlavni/qt/wrap.h"
#include "hlavni/texts.h"

namespace qt {
namespace {

// The text's width at most: about as wide as the main window, as a Windows message
// box wraps it, and how many lines one line of the message may take.
constexpr int kTextWidth = 400;
constexpr int kMostLinesOfOne = 4;

}  // namespace

std::string MessageLines(const std::string& text) {
  const QFontMetrics metrics(ToQFont(kDefaultFont));
  // A line that would take more lines than that is shortened in the middle first, so
  // that both the start of a long path and what follows it show. Each wrapped line
  // loses a little at its break: it is shortened to a width less than those lines.
  QStringList lines = QString::fromStdString(text).split(QLatin1Char('\n'));
  for (QString& line : lines) {
    if (metrics.horizontalAdvance(line) > kMostLinesOfOne * kTextWidth) {
      line = metrics.elidedText(line, Qt::ElideMiddle, (kMostLinesOfOne - 1) * kTextWidth);
    }
  }
  return WrapText(lines.join(QLatin1Char('\n')).toStdString(), kTextWidth, WidthIn(metrics));
}

void ShowMessageBox(const std::string& text, QWidget* owner, QMessageBox::Icon icon) {
  QMessageBox box(owner);
  box.setWindowTitle(QString::fromUtf8(kApplicationTitle));
  box.setIcon(icon);
  box.setTextFormat(Qt::PlainText);
  box.setFont(ToQFont(kDefaultFont));
  box.setText(QString::fromStdString(MessageLines(text)));
  QPushButton* ok = box.addButton(QString::fromUtf8(kOkCaption), QMessageBox::AcceptRole);
  box.setDefaultButton(ok);
  box.setEscapeButton(ok);
  box.exec();
}

}  // namespace qt
