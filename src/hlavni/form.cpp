/*
 * Holds the window's design as constant tables and answers lookups on them. Small helpers build
 * one row for each kind of control, starting from Row's shared defaults, and kControls lists the
 * results in the order of the Control enum. TabOrder and NamingLabel derive the Tab sequence and
 * the naming labels from those rows, so a change in the table reaches them by itself.
 */
#include "hlavni/form.h"

#include <algorithm>

#include "gallery/settings.h"
#include "hlavni/texts.h"

namespace {

// One row of the table; the helpers below fill in what a kind of control shares.
constexpr ControlDef Row(Control id, const char* name, ControlKind kind, Rect place,
                         const char* text, int tabOrder = kNoTabStop) {
  // Filled by position, so the values must follow the order of ControlDef's fields; a field added
  // there needs its default here.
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
  // A maxLength of 0 leaves the edit without a limit.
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
  // A hint is optional, and giving one also turns its display on: Bend passes none and gets no
  // tooltip.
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

// Gives two arguments at once, the enum value and its spelling as a string, so id and name cannot
// drift apart.
#define C(name) Control::name, #name

constexpr ControlDef Heading() {
  // As wide as the client area, 466, so centring in the control centres the heading in the window.
  ControlDef row = Label(C(Lnadpis), {0, 0, 466, 56}, kHeadingText, TextAlign::TopCentre);
  row.font = kHeadingFont;
  return row;
}

constexpr ControlDef Credits() {
  ControlDef row = Row(C(Memo1), ControlKind::Memo, {304, 248, 145, 33}, kCreditsText);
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

// The sizes hang together with the layouts: clientHeight 398 plus frameHeight 27 is 425, the
// height in ExpandedLayout. Change one and the others have to follow.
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

// Describe indexes this array by the enum's value, so the rows must stay in the order of
// TFHLAVNI_CONTROLS; two swapped rows would still compile. Tab numbers need not be consecutive (14
// is not used), only distinct.
const ControlDef kControls[kControlCount] = {
    Heading(),
    Label(C(Label1), {16, 80, 127, 13}, kFileNameLabel),
    Edit(C(Esoubor), {160, 80, 73, 13}, kDefaultFileName, 6),
    CheckBox(C(CBrespektovatnazev), {224, 80, 193, 13}, kKeepFileNameCaption, 7, false),
    Label(C(Label2), {16, 100, 68, 13}, kTitleLabel),
    Edit(C(Etitle), {160, 100, 289, 13}, kDefaultTitle, 8),
    Label(C(Label3), {16, 120, 64, 13}, kBgColorLabel),
    Edit(C(Ebgcolor), {160, 120, 49, 13}, kDefaultBgColor, 9, 6),
    Label(C(Label4), {16, 140, 56, 13}, kTextColorLabel),
    Edit(C(Etext), {160, 140, 49, 13}, kDefaultTextColor, 10, 6),
    Label(C(Label6), {16, 160, 68, 13}, kLinkColorLabel),
    Edit(C(Elink), {160, 160, 49, 13}, kDefaultLinkColor, 11, 6),
    Label(C(Label5), {16, 180, 135, 13}, kVlinkColorLabel),
    Edit(C(Evlink), {160, 180, 49, 13}, kDefaultVlinkColor, 12, 6),
    Label(C(Label7), {16, 200, 114, 13}, kAlinkColorLabel),
    Edit(C(Ealink), {160, 200, 49, 13}, kDefaultAlinkColor, 13, 6),
    CheckBox(C(CBnahled), {16, 224, 249, 17}, kOpenWhenDoneCaption, 15, kDefaultOpenWhenDone),
    Picture(),
    Credits(),
    Button(C(Bmake), {8, 256, 105, 25}, kMakeLowHighCaption, 0, kNavy, kMakeLowHighHint),
    Button(C(Bmakehl), {113, 256, 105, 25}, kMakeHighLowCaption, 1, kButtonText, kMakeHighLowHint),
    Button(C(Bend), {218, 256, 75, 25}, kEndCaption, 2, kNavy),
    Edge(),
    Label(C(Label8), {8, 288, 210, 13}, kHighFolderLabel, TextAlign::Centre),
    Label(C(Label9), {240, 288, 210, 13}, kLowFolderLabel, TextAlign::Centre),
    DirectoryList(C(DLBHigh), {8, 308, 210, 50}, 3),
    DirectoryList(C(DLBLow), {240, 308, 210, 50}, 4),
    Label(C(Label10), {8, 368, 300, 13}, ""),
    Label(C(Label11), {8, 384, 300, 13}, ""),
    Button(C(Bmakehl2), {312, 368, 105, 25}, kMakeHighLowCaption, 5, kButtonText, kMakeHighLowHint),
};

#undef C

const std::vector<Control>& TabOrder() {
  // Built on the first call and kept, so the returned reference stays valid afterwards.
  static const std::vector<Control> order = [] {
    std::vector<Control> stops;
    for (const ControlDef& def : kControls) {
      if (def.tabOrder != kNoTabStop) stops.push_back(def.id);
    }
    // The table's own order differs from the Tab order: Bmake stands after the edit boxes but has
    // number 0 and comes first. std::sort does not keep equal elements in order, hence the need
    // for distinct numbers.
    std::sort(stops.begin(), stops.end(),
              [](Control a, Control b) { return Describe(a).tabOrder < Describe(b).tabOrder; });
    return stops;
  }();
  return order;
}

// Goes by position alone and returns the first label that fits, so moving a control in the table
// can change or lose its name.
const ControlDef* NamingLabel(Control id) {
  const ControlDef& named = Describe(id);
  for (const ControlDef& label : kControls) {
    // Labels without a designed text, such as the path labels Label10 and Label11, cannot name
    // anything.
    if (label.kind != ControlKind::Label || label.text[0] == '\0') continue;
    const Rect& at = label.place;
    // Same top, and ending at or before the edit's left side: for Esoubor at (160, 80), Label1 has
    // top 80 and ends at 16 + 127 = 143.
    if (named.kind == ControlKind::Edit && at.top == named.place.top &&
        at.left + at.width <= named.place.left) {
      return &label;
    }
    // Same left side, above the list, and starting at most two label heights higher: for DLBHigh
    // at (8, 308), Label8 ends at 288 + 13 = 301, and 308 - 288 = 20 is within 26.
    if (named.kind == ControlKind::DirectoryList && at.left == named.place.left &&
        at.top + at.height <= named.place.top && named.place.top - at.top <= 2 * at.height) {
      return &label;
    }
  }
  return nullptr;
}

// The lower height does not hide the whole panel: at scale 1 the client area is 325 - 27 = 298
// high, so Shape1 at 285 and the top of Label8 at 288 would still show without panelShown being
// false. The lists at 308 are cut off, and disabling them keeps the focus out.
const Layout CollapsedLayout = {325, false, false, kMakeHighLowCaption, true};
// The state the window is built in. Label11, the lowest control, ends at 384 + 13 = 397, just
// inside the 398 pixels of client height.
const Layout ExpandedLayout = {425, true, true, kHidePanelCaption, false};
