// The form's fonts and colours in Qt's terms.
#pragma once

#include <QColor>
#include <QFont>

#include "hlavni/form.h"

namespace qt {

QColor ToQColor(Colour colour);

// The font for a font as designed, sized in the table's pixels (Qt scales it with
// the window): "MS Sans Serif" becomes Liberation Sans, "Comic Sans MS" Comic Neue,
// both from Debian's font packages. A letter neither has comes from another font
// that has it, as fontconfig finds it.
QFont ToQFont(const FontDef& font);

}  // namespace qt
