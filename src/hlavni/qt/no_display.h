// What the program says when it cannot reach a display, in the user's language.
#pragma once

#include <optional>
#include <string>

namespace qt {

// Why there is no display to try when none is named (no DISPLAY, WAYLAND_DISPLAY or
// QT_QPA_PLATFORM): the X display that cannot be opened. Nothing when one is named.
std::optional<std::string> NoDisplayNamed(bool czech);

// Why Qt could not connect: the Wayland socket when `wayland` failed, the X display
// when `x` did, both when both did (the socket first).
std::string NoDisplay(bool czech, bool x, bool wayland);

}  // namespace qt
