// The Qt window on a real display (Xvfb): after each step of a user's, what the
// screen shows equals a full repaint of the same state.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <filesystem>
#include <utility>

#include "hlavni/qt/directory_view.h"
#include "pixels.h"
#include "qt_test_support.h"
#include "test_support.h"

namespace {

using qt_testing::Window;

// The window's pixels as the display shows them now.
pixels::Pixels Grab(QWidget& window) {
  const QImage image =
      window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  pixels::Pixels shown{image.width(), image.height(), {}};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) shown.values.push_back(image.pixel(x, y) & 0xFFFFFF);
  }
  return shown;
}

// The window's pixels once every change is drawn: once a grab equals the one before
// it, the events that came in between handled (a repaint waits for a posted event or
// a short timer, which the wait between two grabs lets come).
pixels::Pixels Capture(QWidget& window) {
  pixels::Pixels shown = Grab(window);
  bool first = true;
  const bool settled = QTest::qWaitFor([&] {
    if (std::exchange(first, false)) return false;  // not before the first wait
    QApplication::processEvents();
    pixels::Pixels again = Grab(window);
    const bool same = again.values == shown.values;
    shown = std::move(again);
    return same;
  });
  EXPECT_TRUE(settled) << "the window kept changing";
  return shown;
}

void ExpectFullRepaint(QWidget& window, const std::string& step) {
  const pixels::Pixels shown = Capture(window);
  window.repaint();
  const pixels::Pixels repainted = Capture(window);
  EXPECT_GT(shown.values.size(), 0u) << step;
  const std::string difference = pixels::Difference(shown, repainted);
  EXPECT_EQ(difference, "") << "after: " << step;
  if (!difference.empty()) pixels::SaveForALook(shown, repainted, step);
}

TEST_F(Window, EveryStepEqualsAFullRepaint) {
  QApplication::setCursorFlashTime(0);  // a steady cursor: both captures show it alike
  testing_support::TempFolder temp(true);
  std::filesystem::create_directories(temp.path() / "výlet 🌴 2024");
  std::filesystem::create_directories(temp.path() / "日本 旅行");
  window->ShowDirectory(Control::DLBHigh, temp.text());
  window->ShowDirectory(Control::DLBLow, temp.text());
  ExpectFullRepaint(*window, "start");

  QWidget* title = window->widget(Control::Etitle);
  title->setFocus();
  QTest::keyClick(title, Qt::Key_End);
  QTest::keyClicks(title, " 2024 ");
  QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("Москва"));
  QApplication::sendEvent(title, &typed);
  ExpectFullRepaint(*window, "typing a title");

  QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);  // pressed for a moment
  ASSERT_TRUE(HeightBecomes(398)) << window->height();
  ExpectFullRepaint(*window, "Alt+H");

  qt::DirectoryView* low = window->list(Control::DLBLow);
  low->setFocus();
  QTest::keyClick(low, Qt::Key_End);
  ExpectFullRepaint(*window, "End in a list");
  QTest::keyClick(low, Qt::Key_Return);
  ExpectFullRepaint(*window, "opening a folder");

  QWidget* keep = window->widget(Control::CBrespektovatnazev);
  QTest::mouseClick(keep, Qt::LeftButton, {}, QPoint(5, 6));
  ExpectFullRepaint(*window, "checking a box");

  QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(HeightBecomes(298)) << window->height();
  ExpectFullRepaint(*window, "Alt+S");
}

}  // namespace
