#include "hlavni/qt/message_box.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include "gallery/texts.h"
#include "hlavni/form.h"
#include "hlavni/qt/style.h"
#include "hlavni/wrap.h"

namespace qt {
namespace {

// The text's width at most: about as wide as the main window, as a Windows message
// box wraps it, and how many lines one line of the message may take.
constexpr int kTextWidth = 400;
constexpr int kMostLinesOfOne = 4;

}  // namespace

std::string MessageLines(const std::string& text) {
  const QFontMetrics metrics(ToQFont(kDefaultFont));
  return WrapText(text, kTextWidth, WidthIn(metrics), kMostLinesOfOne);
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
