// The main window TFhlavni as data: every control with its place, size, text, tab
// order, font, colours and flags, and the two layouts of the directory panel.
// A back end builds the window by looping over kControls; nothing here names a
// toolkit.
//
// Conventions:
// - Places and sizes are client-area pixels at 96 dots per inch. A window on a
//   denser screen turns each through its Scale (scale.h), rounded alike everywhere.
// - Texts are UTF-8 (the sources stay readable; each back end converts to its
//   toolkit). In captions "&" marks the next letter as the Alt accelerator.
// - Colours are 0xRRGGBB.
// - Heights of the window are outer heights (caption and border included), as the
//   handlers compare them; a toolkit that sizes the client area subtracts
//   kForm.frameHeight.
#pragma once

#include <cstdint>
#include <vector>

#include "hlavni/scale.h"  // Rect, FontDef, and the Scale every place and font passes through
#include "hlavni/texts.h"  // kApplicationTitle and kUnknownError, which every back end shows

// Every control of TFhlavni, in the order of kControls.
// clang-format off
#define TFHLAVNI_CONTROLS(X) \
  X(Lnadpis) \
  X(Label1) \
  X(Esoubor) \
  X(CBrespektovatnazev) \
  X(Label2) \
  X(Etitle) \
  X(Label3) \
  X(Ebgcolor) \
  X(Label4) \
  X(Etext) \
  X(Label6) \
  X(Elink) \
  X(Label5) \
  X(Evlink) \
  X(Label7) \
  X(Ealink) \
  X(CBnahled) \
  X(Image1) \
  X(Memo1) \
  X(Bmake) \
  X(Bmakehl) \
  X(Bend) \
  X(Shape1) \
  X(Label8) \
  X(Label9) \
  X(DLBHigh) \
  X(DLBLow) \
  X(Label10) \
  X(Label11) \
  X(Bmakehl2)
// clang-format on

enum class Control {
#define FOTOPLET_CONTROL_ENUM(name) name,
  TFHLAVNI_CONTROLS(FOTOPLET_CONTROL_ENUM)
#undef FOTOPLET_CONTROL_ENUM
};
constexpr int kControlCount = static_cast<int>(Control::Bmakehl2) + 1;

enum class ControlKind { Label, Edit, CheckBox, Button, Memo, Picture, Line, DirectoryList };

// Where a text sits inside its control. TopCentre: centred, against the top edge.
enum class TextAlign { Left, Centre, Right, TopCentre };

using Colour = std::uint32_t;
constexpr Colour kDarkBlue = 0x004080;  // the window's background
constexpr Colour kSilver = 0xC0C0C0;
constexpr Colour kNavy = 0x000080;
// The system's button text: a native button draws its caption in it, so a button
// that does not set its own font colour never shows the form's silver on its face.
constexpr Colour kButtonText = 0x000000;

constexpr FontDef kDefaultFont = {"MS Sans Serif", -11, false};
constexpr FontDef kHeadingFont = {"Comic Sans MS", -40, true};

constexpr int kNoTabStop = -1;

struct ControlDef {
  Control id;
  const char* name;  // the control's name, for messages and tests
  ControlKind kind;
  Rect place;
  const char* text;  // caption, edit text or memo lines ("\n" between lines); may be ""
  int tabOrder;      // position in the Tab sequence, or kNoTabStop
  FontDef font;
  Colour textColour;
  Colour background;  // kDarkBlue where the control shows the window through
  TextAlign align;
  int maxLength;     // edits: most characters the user can type; 0 for no limit
  bool checked;      // check boxes
  const char* hint;  // tooltip text, or nullptr
  bool showHint;     // the hint's display as designed
  bool framed;       // whether the control draws its own border
};

// The window itself.
struct FormDef {
  const char* caption;
  int left, top;                  // outer position on the screen
  int clientWidth, clientHeight;  // as designed: the expanded layout's client area
  int frameHeight;                // outer height minus client height
  Colour background;
  FontDef font;
  int iconSize;         // the square icon's side
  int listItemHeight;   // a directory list's rows
  int listIndent;       // a directory list's indent for each level of the path
  int listFolderWidth;  // a directory list's folder glyph, before the entry's name
  int focusMarkInset;   // a push button's focus mark lies this far inside its edge
  // Lines the system draws one or two screen pixels wide at every scale; they are
  // not scaled.
  int buttonEdge;  // a push button's raised edge, which its focus mark keeps off
  int listFrame;   // the line around a directory list
};
extern const FormDef kForm;

extern const ControlDef kControls[kControlCount];

inline const ControlDef& Describe(Control id) { return kControls[static_cast<int>(id)]; }

// The controls with a tab stop, in the order Tab passes them.
const std::vector<Control>& TabOrder();

// The label that shows a directory list's directory: Label10 for DLBHigh, Label11 for DLBLow.
inline Control PathLabelOf(Control list) {
  return list == Control::DLBHigh ? Control::Label10 : Control::Label11;
}

// The label that names an edit box (the one beside it, on its row) or a directory
// list (its caption, right above it), as a user reads the form; nothing for other
// controls. A screen reader says this name.
const ControlDef* NamingLabel(Control id);

// The two states of the directory panel.
struct Layout {
  int height;                  // the window's outer height
  bool panelShown;             // Label8, Label9, Shape1
  bool panelEnabled;           // Bmakehl2, DLBLow, DLBHigh
  const char* bmakehlCaption;  // UTF-8
  bool bmakehlShowsHint;
};
extern const Layout CollapsedLayout;
extern const Layout ExpandedLayout;
