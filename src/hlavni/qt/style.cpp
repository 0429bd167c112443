#include "hlavni/qt/style.h"

#include <cstring>

namespace qt {
namespace {

// The designed faces and the Debian fonts that stand in for them. Liberation Sans
// runs wider than MS Sans Serif, so it is drawn one pixel smaller, which keeps every
// caption inside the control it was designed for.
struct FontMapping {
  const char* face;
  const char* family;
  int sizeChange;
};
constexpr FontMapping kFontMappings[] = {
    {"MS Sans Serif", "Liberation Sans", -1},
    {"Comic Sans MS", "Comic Neue", 0},
};

}  // namespace

QColor ToQColor(Colour colour) {
  return QColor(static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>(colour & 0xFF));
}

QFont ToQFont(const FontDef& font) {
  const char* family = font.face;
  int change = 0;
  for (const FontMapping& mapping : kFontMappings) {
    if (std::strcmp(mapping.face, font.face) == 0) {
      family = mapping.family;
      change = mapping.sizeChange;
    }
  }
  QFont result(QString::fromUtf8(family));
  result.setPixelSize(-font.height + change);
  result.setItalic(font.italic);
  result.setHintingPreference(QFont::PreferFullHinting);
  return result;
}

}  // namespace qt
