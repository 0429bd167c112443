// Helpers for the tests of the Qt window: the window wired as the program wires it,
// and what an open message box shows, read and closed with Return.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "hlavni/hlavni.h"
#include "hlavni/qt/qt_form.h"
#include "on_display.h"

namespace qt_testing {

using window_testing::OnDisplay;

// The window as the program starts it: TFhlavni attached, FormCreate, shown, active.
class Window : public OnDisplay {
 protected:
  void SetUp() override {
    window = std::make_unique<qt::QtForm>();
    form = std::make_unique<TFhlavni>(*window);
    window->Attach(form.get());
    form->FormCreate();
    window->Show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QApplication::processEvents();
  }
  void TearDown() override {
    form.reset();
    window.reset();
  }
  // Waits until the window is `height` high, as a button pressed by its "&" key
  // leaves it once its press has shown; false when it is not after five seconds.
  bool HeightBecomes(int height) {
    return QTest::qWaitFor([&] { return window->height() == height; });
  }
  template <typename Widget>
  Widget* Get(Control id) {
    return static_cast<Widget*>(window->widget(id));
  }

  std::unique_ptr<qt::QtForm> window;
  std::unique_ptr<TFhlavni> form;
};

// What a message box showed: its caption, its text, its icon, its buttons' texts, its
// size, and whether Return closed it.
struct SeenBox {
  std::string caption, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::vector<std::string> buttons;
  QSize size;
  bool closedByReturn = false;
};

// From now on, each message box that opens is read, then closed with Return.
class BoxWatcher {
 public:
  BoxWatcher() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }
  std::vector<SeenBox> seen;

 private:
  void Look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    SeenBox seenBox;
    seenBox.caption = box->windowTitle().toStdString();
    seenBox.text = box->text().toStdString();
    seenBox.icon = box->icon();
    for (QAbstractButton* button : box->buttons()) {
      seenBox.buttons.push_back(button->text().toStdString());
    }
    seenBox.size = box->size();
    QTest::keyClick(box, Qt::Key_Return);
    seenBox.closedByReturn = !box->isVisible();
    if (!seenBox.closedByReturn) box->close();
    seen.push_back(seenBox);
  }
  QTimer timer_;
};

}  // namespace qt_testing
