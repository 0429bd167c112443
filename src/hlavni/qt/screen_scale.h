// The scale the Qt window is shown at: the desktop's, or FOTOPLET_SCALE's in its
// place, lowered where the window would not fit the screen.
#pragma once

#include <optional>

namespace qt {

// FOTOPLET_SCALE, when it holds a factor, is the scale of every screen in place of
// the one the desktop gives. Before the QApplication is made.
void ApplyScaleOverride();

// The scale Qt found for the primary screen, lowered as far as the expanded window
// then fits the screen's work area, caption included; nothing when it fits as it is.
std::optional<double> ScaleThatFits();

// Every screen at `factor`, in place of the scale the desktop gives: for the
// QApplication made next.
void SetScale(double factor);

}  // namespace qt
