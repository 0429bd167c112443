#include "hlavni/form.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char kRunHint[] =
    "Projede zvolený podadresář High (s předem vybranými fotkami), dohledá k nim náhledy ze "
    "zvoleného low adresáře (obsahující úplně všechny náhledy pohromadě)";

// One row of the table; the helpers below fill in what a kind of control shares.
constexpr ControlDef Row(Control id, const char* name, ControlKind kind, Rect place,
                         const char* text, int tabOrder = kNoTabStop) {
  return ControlDef{id,       name,         kind,    place,     text,
                    tabOrder, kDefaultFont, kSilver, kDarkBlue, TextAlign::Left,
                    0,        false,        nullptr, false,     false};
}

constexpr ControlDef Label(Control id, const char* name, Rect place, const char* text,
                           TextAlign align = TextAlign::Left) {
  ControlDef row = Row(id, name, ControlKind::Label, place, text);
  row.align = align;
  return row;
}

// A borderless edit on the window's colour, so it reads as silver text on dark blue.
constexpr ControlDef Edit(Control id, const char* name, Rect place, const char* text, int tabOrder,
                          int maxLength = 0) {
  ControlDef row = Row(id, name, ControlKind::Edit, place, text, tabOrder);
  row.maxLength = maxLength;
  return row;
}

constexpr ControlDef CheckBox(Control id, const char* name, Rect place, const char* text,
                              int tabOrder, bool checked) {
  ControlDef row = Row(id, name, ControlKind::CheckBox, place, text, tabOrder);
  row.checked = checked;
  return row;
}

constexpr ControlDef Button(Control id, const char* name, Rect place, const char* text,
                            int tabOrder, Colour textColour, const char* hint = nullptr) {
  ControlDef row = Row(id, name, ControlKind::Button, place, text, tabOrder);
  row.textColour = textColour;
  row.background = kSilver;
  row.align = TextAlign::Centre;
  row.hint = hint;
  row.showHint = hint != nullptr;
  row.framed = true;
  return row;
}

// Silver, with a navy font; its path label shows its directory.
constexpr ControlDef DirectoryList(Control id, const char* name, Rect place, int tabOrder) {
  ControlDef row = Row(id, name, ControlKind::DirectoryList, place, "", tabOrder);
  row.textColour = kNavy;
  row.background = kSilver;
  row.framed = true;
  return row;
}

#define C(name) Control::name, #name

constexpr ControlDef Heading() {
  ControlDef row = Label(C(Lnadpis), {0, 0, 466, 56}, "Fotoplet", TextAlign::TopCentre);
  row.font = kHeadingFont;
  return row;
}

constexpr ControlDef Credits() {
  ControlDef row = Row(C(Memo1), ControlKind::Memo, {304, 248, 145, 33},
                       "Fotoplet: galerie z fotek S55\nnapsal tým Fotopletu\n");
  row.align = TextAlign::Right;
  return row;
}

constexpr ControlDef Picture() {
  return Row(C(Image1), ControlKind::Picture, {304, 120, 147, 110}, "");
}

// The panel's top edge: a silver rectangle one pixel high.
constexpr ControlDef Edge() {
  ControlDef row = Row(C(Shape1), ControlKind::Line, {0, 285, 466, 1}, "");
  row.background = kSilver;
  return row;
}

}  // namespace

const char kApplicationTitle[] = "Fotoplet";
const char kUnknownError[] = "Neznámá chyba";

namespace {

constexpr FormDef Window() {
  FormDef form{};
  form.caption = kApplicationTitle;
  form.left = 200;
  form.top = 108;
  form.clientWidth = 466;
  form.clientHeight = 398;
  form.frameHeight = 27;
  form.background = kDarkBlue;
  form.font = kDefaultFont;
  form.iconSize = 32;
  form.listItemHeight = 16;
  form.listIndent = 8;
  form.listFolderWidth = 20;
  form.focusMarkInset = 4;
  form.buttonEdge = 2;
  form.listFrame = 1;  // thin, so that three whole rows fit in a list's 50 pixels
  return form;
}

}  // namespace

const FormDef kForm = Window();

const ControlDef kControls[kControlCount] = {
    Heading(),
    Label(C(Label1), {16, 80, 127, 13}, "nazev vystupniho souboru:"),
    Edit(C(Esoubor), {160, 80, 73, 13}, "index.htm", 6),
    CheckBox(C(CBrespektovatnazev), {224, 80, 193, 13}, "Respektovat zadany nazev souboru", 7,
             false),
    Label(C(Label2), {16, 100, 68, 13}, "titulek stranky:"),
    Edit(C(Etitle), {160, 100, 289, 13}, "Galerie fotografii ze Siemensu S55", 8),
    Label(C(Label3), {16, 120, 64, 13}, "barva pozadi:"),
    Edit(C(Ebgcolor), {160, 120, 49, 13}, "000080", 9, 6),
    Label(C(Label4), {16, 140, 56, 13}, "barva textu:"),
    Edit(C(Etext), {160, 140, 49, 13}, "C0C0C0", 10, 6),
    Label(C(Label6), {16, 160, 68, 13}, "barva odkazu:"),
    Edit(C(Elink), {160, 160, 49, 13}, "FFFFFF", 11, 6),
    Label(C(Label5), {16, 180, 135, 13}, "barva navstiveneho odkazu:"),
    Edit(C(Evlink), {160, 180, 49, 13}, "C0C0C0", 12, 6),
    Label(C(Label7), {16, 200, 114, 13}, "barva aktivniho odkazu:"),
    Edit(C(Ealink), {160, 200, 49, 13}, "C0C0C0", 13, 6),
    CheckBox(C(CBnahled), {16, 224, 249, 17}, "Po dokončení otevřít v internetovém prohlížeči", 15,
             true),
    Picture(),
    Credits(),
    Button(C(Bmake), {8, 256, 105, 25}, "Vytvoř galerii (&L->H)", 0, kNavy,
           "Projede adresář Low a dohledá případné plnokvalitní snímky z High"),
    Button(C(Bmakehl), {113, 256, 105, 25}, "Vytvoř galerii (&H->L)", 1, kButtonText, kRunHint),
    Button(C(Bend), {218, 256, 75, 25}, "&Konec", 2, kNavy),
    Edge(),
    Label(C(Label8), {8, 288, 210, 13}, "Adresář s High quality snímky", TextAlign::Centre),
    Label(C(Label9), {240, 288, 210, 13}, "Adresář pro dohledání Low quality snímků",
          TextAlign::Centre),
    DirectoryList(C(DLBHigh), {8, 308, 210, 50}, 3),
    DirectoryList(C(DLBLow), {240, 308, 210, 50}, 4),
    Label(C(Label10), {8, 368, 300, 13}, ""),
    Label(C(Label11), {8, 384, 300, 13}, ""),
    Button(C(Bmakehl2), {312, 368, 105, 25}, "Vytvoř galerii (&H->L)", 5, kButtonText, kRunHint),
};

#undef C

const Layout CollapsedLayout = {325, false, false, "Vytvoř galerii (&H->L)", true};
const Layout ExpandedLayout = {425, true, true, "&Skrýt výběr", false};

Scale::Scale(double factor)
    : factor_(std::isfinite(factor) ? std::clamp(factor, kMinFactor, kMaxFactor) : kMinFactor) {}

int Scale::Length(int pixels) const { return static_cast<int>(std::lround(pixels * factor_)); }

Rect Scale::Place(const Rect& place) const {
  const int left = Length(place.left), top = Length(place.top);
  return {left, top, Length(place.left + place.width) - left,
          Length(place.top + place.height) - top};
}

int Scale::FontHeight(int pixels) const {
  const double scaled = std::abs(pixels) * factor_ + 1e-9;  // 1.15 * 20 is 23, not 22.99...
  const int height = static_cast<int>(std::floor(scaled));
  return pixels < 0 ? -height : height;
}

FontDef Scale::Font(const FontDef& font) const {
  return {font.face, FontHeight(font.height), font.italic};
}

int Scale::Design(int pixels) const { return static_cast<int>(std::lround(pixels / factor_)); }

Scale FitScale(const Scale& wanted, Size area, const std::function<Size(const Scale&)>& outer) {
  auto fits = [&](const Scale& scale) {
    const Size size = outer(scale);
    return size.width <= area.width && size.height <= area.height;
  };
  if (fits(wanted)) return wanted;
  // The dots per inch just below the wanted scale's, down to 97.
  for (int dpi = static_cast<int>(std::ceil(wanted.factor() * 96 - 1e-9)) - 1; dpi > 96; --dpi) {
    const Scale scale(dpi / 96.0);
    if (fits(scale)) return scale;
  }
  return Scale(Scale::kMinFactor);
}

int PlaceInside(int wanted, int length, int start, int room) {
  return std::max(start, std::min(wanted, start + room - length));
}

namespace {

// A plain decimal number ("2", "1.25", " 144.0 "), read the same in every locale.
std::optional<double> ParseNumber(const char* text) {
  if (text == nullptr) return std::nullopt;
  while (*text == ' ' || *text == '\t') ++text;
  double value = 0, unit = 1;
  bool digits = false, point = false;
  for (; *text != '\0'; ++text) {
    if (*text >= '0' && *text <= '9') {
      digits = true;
      if (point) {
        unit /= 10;
        value += (*text - '0') * unit;
      } else if (value < 1e6) {
        value = value * 10 + (*text - '0');
      } else {
        return std::nullopt;  // no screen has that many dots per inch
      }
    } else if (*text == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  while (*text == ' ' || *text == '\t') ++text;
  if (!digits || *text != '\0' || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Scale> ScaleOfFactor(const char* text) {
  const std::optional<double> factor = ParseNumber(text);
  if (!factor) return std::nullopt;
  return Scale(*factor);
}

std::optional<Scale> ScaleOfDpi(const char* text) {
  const std::optional<double> dpi = ParseNumber(text);
  if (!dpi) return std::nullopt;
  return Scale(*dpi / 96);
}
