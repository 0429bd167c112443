// Start-up of the Qt window: the display reached, the scale set, Qt's own texts
// and the window's look.
#include "hlavni/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QToolTip>
#include <QTranslator>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "hlavni/qt/message_box.h"
#include "hlavni/qt/no_display.h"
#include "hlavni/qt/qt_form.h"
#include "hlavni/qt/qt_notes.h"
#include "hlavni/qt/screen_scale.h"
#include "hlavni/qt/style.h"
#include "hlavni/texts.h"
#include "os/process_posix.h"

namespace {

// Qt's own texts (an edit's context menu, the buttons of its dialogs) in the language
// of the system's locale, from Qt's catalogues; English where there is none.
void LoadQtTexts() {
  static QTranslator texts;
  if (texts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&texts);
  }
}

// Without a session bus, D-Bus would start one of its own for the display and note
// it in ~/.dbus; the program writes nothing into the home folder, and a session
// without a bus has no screen reader to talk to.
void KeepDBusToTheSession() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
    os::SetEnvironment("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  }
}

}  // namespace

namespace application {

bool Initialize(bool czech, std::string* reason) {
  // Made once and kept to the end of the process: a QApplication destroyed among the
  // process's static objects outlives parts of Qt it needs.
  static QApplication* app = nullptr;
  if (app != nullptr) return true;
  if (std::optional<std::string> none = qt::NoDisplayNamed(czech)) {
    *reason = *none;
    return false;
  }
  qt::ApplyScaleOverride();
  KeepDBusToTheSession();
  static int argc = 1;
  static char name[] = "fotoplet";
  static char* argv[] = {name, nullptr};
  {
    // While Qt connects, its platform plugins and the libraries under them write to
    // standard error themselves (libwayland's "error: XDG_RUNTIME_DIR is invalid..."):
    // those lines go nowhere, and Qt's notes say what failed.
    const os::QuietStandardError quiet;
    qt::HandleNotesWhileConnecting(czech);
    app = new QApplication(argc, argv);
    // A window larger than the screen: Qt starts again at the scale that fits it.
    if (std::optional<double> fitting = qt::ScaleThatFits()) {
      delete app;
      qt::SetScale(*fitting);
      app = new QApplication(argc, argv);
    }
    qt::HandleNotesAfterConnecting();
  }
  LoadQtTexts();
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
