#include "hlavni/fltk/fonts.h"

#include <FL/Fl.H>

#include <cstring>

namespace fltk {
namespace {

// The designed faces and the Debian fonts that stand in for them. Liberation Sans
// runs wider than MS Sans Serif, so it is drawn one pixel smaller (at 96 DPI; that
// size is scaled), which keeps every caption inside the control it was designed for.
struct FontMapping {
  const char* face;
  bool italic;
  const char* flName;  // FLTK's Xft naming: a leading ' ' is plain, 'I' italic
  int sizeChange;
  Fl_Font index;
};
FontMapping fontMappings[] = {
    {"MS Sans Serif", false, " Liberation Sans", -1, FL_FREE_FONT},
    {"Comic Sans MS", true, "IComic Neue", 0, FL_FREE_FONT + 1},
};

const FontMapping* Find(const FontDef& font) {
  for (const FontMapping& mapping : fontMappings) {
    if (std::strcmp(mapping.face, font.face) == 0 && mapping.italic == font.italic) {
      return &mapping;
    }
  }
  return nullptr;
}

}  // namespace

Fl_Color ToFlColor(Colour colour) {
  return fl_rgb_color(static_cast<uchar>(colour >> 16), static_cast<uchar>(colour >> 8),
                      static_cast<uchar>(colour));
}

Fl_Font ToFlFont(const FontDef& font) {
  const FontMapping* mapping = Find(font);
  return mapping ? mapping->index : (font.italic ? FL_HELVETICA_ITALIC : FL_HELVETICA);
}

int ToFlSize(const FontDef& font, const Scale& scale) {
  const FontMapping* mapping = Find(font);
  return scale.FontHeight(-font.height + (mapping ? mapping->sizeChange : 0));
}

void RegisterFonts() {
  for (const FontMapping& mapping : fontMappings) Fl::set_font(mapping.index, mapping.flName);
}

}  // namespace fltk
