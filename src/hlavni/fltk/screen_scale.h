// The screen the window opens on: its scale, its work area and the room the window
// takes there.
#pragma once

#include "hlavni/form.h"

namespace fltk {

// The scale of the screen: the factor in the environment variable FOTOPLET_SCALE
// when it holds one, else the X resource Xft.dpi over 96 when it is set (desktops
// set it for dense screens), else 1; lowered where the window's expanded layout
// would not fit the work area of the screen it opens on. Needs the display open.
Scale ScreenScale();

// The work area (the screen less the desktop's panels) of the screen that holds the
// point (x, y), or of the first screen.
Rect WorkArea(int x, int y);
// The outer size of the window in its expanded layout at `scale`: its client area,
// and above it the room (kForm.frameHeight, scaled) for the window manager's caption.
Size ExpandedOuterSize(const Scale& scale);

}  // namespace fltk
