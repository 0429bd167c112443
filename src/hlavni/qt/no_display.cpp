// The no-display messages: the X display or the Wayland socket that could not be
// reached, named as the environment names it.
#include "hlavni/qt/no_display.h"

#include <cstdlib>

#include "hlavni/texts.h"
#include "text/sentence.h"

namespace qt {
namespace {

std::string NoXDisplay(bool czech) {
  const char* display = std::getenv("DISPLAY");
  return text::Fill(TextsIn(czech).noXDisplay, {display ? display : ""});
}

std::string NoWaylandSocket(bool czech) {
  const char* name = std::getenv("WAYLAND_DISPLAY");
  std::string socket = name && *name ? name : "wayland-0";
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (socket[0] != '/' && runtime && *runtime) socket = std::string(runtime) + "/" + socket;
  return text::Fill(TextsIn(czech).noWaylandSocket, {socket});
}

bool Named(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::optional<std::string> NoDisplayNamed(bool czech) {
  if (Named("QT_QPA_PLATFORM") || Named("DISPLAY") || Named("WAYLAND_DISPLAY")) return std::nullopt;
  return NoXDisplay(czech);
}

std::string NoDisplay(bool czech, bool x, bool wayland) {
  std::string reason = wayland ? NoWaylandSocket(czech) : "";
  if (x) reason += (reason.empty() ? "" : "; ") + NoXDisplay(czech);
  return reason;
}

}  // namespace qt
