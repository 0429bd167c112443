// The form's fonts and colours in FLTK's terms.
#pragma once

#include <FL/Enumerations.H>

#include "hlavni/form.h"

namespace fltk {

// A colour of the form (0xRRGGBB) as FLTK's.
Fl_Color ToFlColor(Colour colour);

// The FLTK font and size for a font as designed: "MS Sans Serif" becomes Liberation
// Sans, "Comic Sans MS" Comic Neue, both from Debian's font packages.
Fl_Font ToFlFont(const FontDef& font);
// Its size in pixels at `scale`.
int ToFlSize(const FontDef& font, const Scale& scale);
// Registers the fonts ToFlFont returns; call once before drawing.
void RegisterFonts();

}  // namespace fltk
