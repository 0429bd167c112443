// Start-up of the Qt window.
#include "hlavni/application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyleFactory>
#include <QToolTip>
#include <QTranslator>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "hlavni/qt/message_box.h"
#include "hlavni/qt/qt_form.h"
#include "hlavni/qt/style.h"
#include "hlavni/texts.h"
#include "os/os.h"

namespace {

// What the program says when it cannot reach a display, in the user's language: the
// X display, or the Wayland socket, that could not be reached.
bool czech = false;
std::string NoXDisplay() {
  const char* display = std::getenv("DISPLAY");
  return std::string(czech ? kNoXDisplayCzech : kNoXDisplay) + (display ? display : "") +
         (czech ? kNameAfterCzech : kNameAfter);
}
std::string NoWaylandSocket() {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  std::string socket = name && *name ? name : "wayland-0";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (socket[0] != '/' && runtime && *runtime) socket = std::string(runtime) + "/" + socket;
  return std::string(czech ? kNoWaylandSocketCzech : kNoWaylandSocket) + socket +
         (czech ? kNameAfterCzech : kNameAfter);
}

// While Qt connects to the display, its platform plugins and the libraries under them
// write to standard error themselves (libwayland's "error: XDG_RUNTIME_DIR is
// invalid..."): the user's standard error is put aside and these lines go nowhere.
// What failed is told by the kind of Qt's note (its category), and a failure Qt
// would end the process with is one line of the program's own on the user's standard
// error and the status the program gives for no display.
int userError = STDERR_FILENO;
bool xFailed = false;
bool waylandFailed = false;
void FailWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString&) {
  const std::string category = context.category ? context.category : "";
  if (category.rfind("qt.qpa.xcb", 0) == 0) xFailed = true;
  if (category.rfind("qt.qpa.wayland", 0) == 0) waylandFailed = true;
  if (type != QtFatalMsg) return;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (!xFailed && !waylandFailed) {  // no note said which: the one asked for first
    waylandFailed = platform != nullptr && std::string(platform).rfind("wayland", 0) == 0;
    xFailed = !waylandFailed;
  }
  std::string reason = waylandFailed ? NoWaylandSocket() : "";
  if (xFailed) reason += (reason.empty() ? "" : "; ") + NoXDisplay();
  dprintf(userError, "fotoplet: %s\n", reason.c_str());
  std::_Exit(1);
}

// Standard error sent to /dev/null for as long as it lives, the user's kept in
// userError.
class QuietStandardError {
 public:
  QuietStandardError() {
    const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0 && dup2(null, STDERR_FILENO) >= 0) {
      userError = saved;
    } else if (saved >= 0) {
      close(saved);
    }
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (userError == STDERR_FILENO) return;
    dup2(userError, STDERR_FILENO);
    close(userError);
    userError = STDERR_FILENO;
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
};

// Qt's own texts (an edit's context menu, the buttons of its dialogs) in the language
// of the system's locale, from Qt's catalogues; English where there is none.
void LoadQtTexts() {
  static QTranslator texts;
  if (texts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&texts);
  }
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
  czech = os::UserLanguageIsCzech();
  const char* display = std::getenv("DISPLAY");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((platform == nullptr || *platform == '\0') && (display == nullptr || *display == '\0') &&
      (wayland == nullptr || *wayland == '\0')) {
    *reason = NoXDisplay();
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
  {
    const QuietStandardError quiet;
    qInstallMessageHandler(FailWithoutDisplay);
    app = new QApplication(argc, argv);
    // A window larger than the screen: Qt starts again at the scale that fits it.
    if (std::optional<double> fitting = ScaleThatFits()) {
      delete app;
      SetScale(*fitting);
      app = new QApplication(argc, argv);
    }
    qInstallMessageHandler(KeepQuiet);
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
