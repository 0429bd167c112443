// The form's fonts and colours in Qt's terms.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <string>

#include "hlavni/form.h"

namespace qt {

QColor ToQColor(Colour colour);

// The font for a font as designed, sized in the table's pixels (Qt scales it with
// the window): "MS Sans Serif" becomes Liberation Sans, "Comic Sans MS" Comic Neue,
// both from Debian's font packages. A letter neither has comes from another font
// that has it, as fontconfig finds it.
QFont ToQFont(const FontDef& font);

// How wide a UTF-8 text draws in the font of `metrics`, as the shortening and
// wrapping of texts measure it; `metrics` must outlive what is returned.
inline auto WidthIn(const QFontMetrics& metrics) {
  return [&metrics](const std::string& text) {
    return metrics.horizontalAdvance(QString::fromStdString(text));
  };
}

}  // namespace qt
