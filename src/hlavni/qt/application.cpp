// Start-up of the Qt window.
#include "hlavni/application.h"

#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QToolTip>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "gallery/texts.h"
#include "hlavni/qt/message_box.h"
#include "hlavni/qt/qt_form.h"
#include "hlavni/qt/style.h"

namespace {

// While Qt connects to the display, a failure it would end the process with is one
// line on standard error and the status the program gives for no display.
const char* displayName = "";
std::string NoDisplay() { return kNoDisplay + std::string(displayName) + "\""; }
void FailWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fprintf(stderr, "fotoplet: %s\n", NoDisplay().c_str());
  std::_Exit(1);
}

// Qt's own notes (a missing runtime folder, an accessibility bus that is not running)
// are no concern of the user's: standard error keeps the program's own lines.
void KeepQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg || type == QtCriticalMsg) {
    std::fprintf(stderr, "fotoplet: %s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

// Every screen at `factor`, in place of the scale the desktop gives.
void SetScale(double factor) {
  setenv("QT_SCREEN_SCALE_FACTORS", std::to_string(factor).c_str(), 1);
  unsetenv("QT_SCALE_FACTOR");
}

// FOTOPLET_SCALE, when it holds a factor, is the scale of every screen in place of
// the one the desktop gives.
void ApplyScaleOverride() {
  if (std::optional<Scale> scale = ScaleOfFactor(std::getenv("FOTOPLET_SCALE"))) {
    SetScale(scale->factor());
  }
}

// The scale Qt found for the screen, lowered as far as the expanded window then fits
// the screen's work area, caption included; nothing when it fits as it is.
std::optional<double> ScaleThatFits() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr || screen->devicePixelRatio() <= Scale::kMinFactor) return std::nullopt;
  const double factor = screen->devicePixelRatio();
  const QRect area = screen->availableGeometry();  // in Qt's scaled pixels
  const Size room = {static_cast<int>(std::lround(area.width() * factor)),
                     static_cast<int>(std::lround(area.height() * factor))};
  const Scale fitted = FitScale(Scale(factor), room, [](const Scale& scale) {
    return Size{
        scale.Length(kForm.clientWidth),
        scale.Length(ExpandedLayout.height - kForm.frameHeight) + scale.Length(kForm.frameHeight)};
  });
  if (fitted.factor() >= factor) return std::nullopt;
  return fitted.factor();
}

}  // namespace

namespace application {

bool Initialize(std::string* reason) {
  // Made once and kept to the end of the process: a QApplication destroyed among the
  // process's static objects outlives parts of Qt it needs.
  static QApplication* app = nullptr;
  if (app != nullptr) return true;
  const char* display = std::getenv("DISPLAY");
  displayName = display ? display : "";
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((platform == nullptr || *platform == '\0') && (display == nullptr || *display == '\0') &&
      (wayland == nullptr || *wayland == '\0')) {
    *reason = NoDisplay();
    return false;
  }
  ApplyScaleOverride();
  // Without a session bus, D-Bus would start one of its own for the display and note
  // it in ~/.dbus; the program writes nothing into the home folder, and a session
  // without a bus has no screen reader to talk to.
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  }
  static int argc = 1;
  static char name[] = "fotoplet";
  static char* argv[] = {name, nullptr};
  qInstallMessageHandler(FailWithoutDisplay);
  app = new QApplication(argc, argv);
  // A window larger than the screen: Qt starts again at the scale that fits it.
  if (std::optional<double> fitting = ScaleThatFits()) {
    delete app;
    SetScale(*fitting);
    app = new QApplication(argc, argv);
  }
  qInstallMessageHandler(KeepQuiet);
  // The window's class on X11 (the desktop entry's StartupWMClass) and its
  // application id on Wayland (the desktop entry's name).
  QCoreApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  QGuiApplication::setDesktopFileName(QStringLiteral("fotoplet"));
  // One look on every desktop, so that every control fits the place it was designed for.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QToolTip::setFont(qt::ToQFont(kDefaultFont));
  return true;
}

std::unique_ptr<MainWindow> CreateMainWindow() { return std::make_unique<qt::QtForm>(); }

void ShowError(const std::string& text) {
  qt::ShowMessageBox(text, nullptr, QMessageBox::Critical);
}

}  // namespace application
