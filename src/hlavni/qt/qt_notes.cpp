// Qt's message handlers. Qt calls a plain function, so what the notes told while
// connecting is kept here, for the fatal note that may follow.
#include "hlavni/qt/qt_notes.h"

#include <QMessageLogContext>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "hlavni/qt/no_display.h"
#include "os/process_posix.h"

namespace qt {
namespace {

struct Connecting {
  bool czech = false;
  bool xFailed = false;
  bool waylandFailed = false;
};
Connecting connecting;

void FailWithoutDisplay(QtMsgType type, const QMessageLogContext& context, const QString&) {
  const std::string category = context.category ? context.category : "";
  if (category.rfind("qt.qpa.xcb", 0) == 0) connecting.xFailed = true;
  if (category.rfind("qt.qpa.wayland", 0) == 0) connecting.waylandFailed = true;
  if (type != QtFatalMsg) return;
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (!connecting.xFailed &&
      !connecting.waylandFailed) {  // no note said which: the one asked for first
    connecting.waylandFailed =
        platform != nullptr && std::string(platform).rfind("wayland", 0) == 0;
    connecting.xFailed = !connecting.waylandFailed;
  }
  os::WriteToUserError(
      "fotoplet: " + NoDisplay(connecting.czech, connecting.xFailed, connecting.waylandFailed) +
      "\n");
  std::_Exit(1);
}

void KeepQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg || type == QtCriticalMsg) {
    std::fprintf(stderr, "fotoplet: %s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

}  // namespace

void HandleNotesWhileConnecting(bool czech) {
  connecting.czech = czech;
  qInstallMessageHandler(FailWithoutDisplay);
}

void HandleNotesAfterConnecting() { qInstallMessageHandler(KeepQuiet); }

}  // namespace qt
