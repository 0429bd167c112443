/*
 * Builds the main window from the rows of kControls and carries traffic between its widgets and
 * TFhlavni. The constructor files each widget in widgets_ under its control's number; the FormView
 * methods look it up there and several cast it to the class Create gave that kind, so the id must
 * be of a fitting kind. Button presses and dropped folders go the other way, through form_, and go
 * nowhere while it is null. Places and sizes from the table pass through scale_ before FLTK sees
 * them.
 */
#include "hlavni/fltk/fltk_form.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>

#include <cstdint>
#include <optional>
#include <string>

#include "hlavni/fltk/directory_browser.h"
#include "hlavni/fltk/fonts.h"
#include "hlavni/fltk/message_box.h"
#include "hlavni/fltk/screen_scale.h"
#include "hlavni/fltk/widgets.h"
#include "hlavni/hlavni.h"
#include "hlavni/open_folder.h"
#include "os/os.h"

namespace fltk {
namespace {

// The number itself travels in the pointer, so there is nothing to allocate or free; Pressed casts
// it back by the same route.
void* ToUserData(Control id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }

template <typename Widget>
Widget* Styled(Widget* widget, const ControlDef& def, const Scale& scale) {
  widget->labelfont(ToFlFont(def.font));
  widget->labelsize(ToFlSize(def.font, scale));
  widget->labelcolor(ToFlColor(def.textColour));
  widget->color(ToFlColor(def.background));
  return widget;
}

}  // namespace

FltkForm::FltkForm(const Scale& scale)
    : Fl_Double_Window(scale.Length(kForm.left), scale.Length(kForm.top),
                       scale.Length(kForm.clientWidth), scale.Length(kForm.clientHeight),
                       kForm.caption),
      scale_(scale) {
  color(ToFlColor(kForm.background));
  // Where the table puts it, moved in as little as keeps the expanded window, and
  // the caption above it, inside the screen's work area.
  const Rect area = WorkArea(x(), y());
  const Size outer = ExpandedOuterSize(scale_);
  // What the outer height holds beyond the client area: at scale 1, (398 + 27) - 398 = 27 pixels.
  const int caption = outer.height - h();
  // FLTK's y is the top of the client area, so the caption's height comes off before fitting and
  // goes back on afterwards.
  position(PlaceInside(x(), outer.width, area.left, area.width),
           PlaceInside(y() - caption, outer.height, area.top, area.height) + caption);
  size_range(w(), h(), w(), h());  // not resizable
  xclass(kApplicationTitle);
  callback(Closing);

  // Controls that Tab passes by first, then the tab stops in their order: FLTK's
  // Tab follows the order of creation. A path label exists before its list.
  for (const ControlDef& def : kControls) {
    if (def.tabOrder == kNoTabStop) widgets_[static_cast<int>(def.id)] = Create(def);
  }
  for (Control id : TabOrder()) widgets_[static_cast<int>(id)] = Create(Describe(id));
  // Closes the group that the window's constructor opened; a widget created later would otherwise
  // become a child of this window.
  end();

  iconPicture_ = DrawIcon(scale_.Length(kForm.iconSize));
  // Fl_RGB_Image points into the pixels instead of copying them, so iconPicture_ has to be filled
  // first and stay unchanged while icon_ lives.
  icon_ = std::make_unique<Fl_RGB_Image>(iconPicture_.pixels.data(), iconPicture_.width,
                                         iconPicture_.height, iconPicture_.depth);
  icon(icon_.get());
}

FltkForm::~FltkForm() = default;

// Called before end(), while the window is the current group, so a new widget becomes its child
// and is deleted with it.
Fl_Widget* FltkForm::Create(const ControlDef& def) {
  const Rect r = scale_.Place(def.place);
  switch (def.kind) {
    case ControlKind::Label:
    case ControlKind::Memo: {
      // Opaque, so that a new text never lands on the old one.
      auto* box = Styled(new TextBox(r.left, r.top, r.width, r.height, def.align), def, scale_);
      box->box(FL_FLAT_BOX);
      box->text(def.text);
      return box;
    }
    case ControlKind::Edit: {
      auto* input = Styled(new Fl_Input(r.left, r.top, r.width, r.height), def, scale_);
      input->box(def.framed ? FL_DOWN_BOX : FL_FLAT_BOX);
      input->textfont(ToFlFont(def.font));
      input->textsize(ToFlSize(def.font, scale_));
      input->textcolor(ToFlColor(def.textColour));
      input->cursor_color(ToFlColor(def.textColour));
      // 0 in the table means no limit and must not reach FLTK as a limit of zero; the colour edits
      // pass 6.
      if (def.maxLength > 0) input->maximum_size(def.maxLength);
      input->value(def.text);
      return input;
    }
    case ControlKind::CheckBox: {
      auto* check = Styled(new Fl_Check_Button(r.left, r.top, r.width, r.height), def, scale_);
      check->copy_label(def.text);
      check->box(FL_FLAT_BOX);
      check->value(def.checked);
      return check;
    }
    case ControlKind::Button: {
      auto* button = Styled(new PushButton(r.left, r.top, r.width, r.height), def, scale_);
      button->copy_label(def.text);
      button->box(FL_UP_BOX);
      button->down_box(FL_DOWN_BOX);
      // tooltip() stores the pointer without copying the text, which suits a hint that lives in
      // the table.
      if (def.showHint) button->tooltip(def.hint);
      button->callback(Pressed, ToUserData(def.id));
      return button;
    }
    case ControlKind::Picture: {
      // picture_ backs image_ as iconPicture_ backs icon_. There is one such pair, so the table
      // can hold a single Picture row.
      picture_ = DrawImage1(scale_);
      image_ = std::make_unique<Fl_RGB_Image>(picture_.pixels.data(), picture_.width,
                                              picture_.height, picture_.depth);
      auto* box = new Fl_Box(r.left, r.top, r.width, r.height);
      box->box(FL_NO_BOX);
      box->image(image_.get());
      return box;
    }
    case ControlKind::Line: {
      auto* line = Styled(new Fl_Box(r.left, r.top, r.width, r.height), def, scale_);
      line->box(FL_FLAT_BOX);
      return line;
    }
    case ControlKind::DirectoryList: {
      // The label must be in widgets_ already: it has no tab stop, so the constructor's first pass
      // creates it, before any list.
      auto* label = static_cast<TextBox*>(widget(PathLabelOf(def.id)));
      auto* list = Styled(new DirectoryBrowser(r.left, r.top, r.width, r.height,
                                               os::CurrentDirectory(), label, scale_),
                          def, scale_);
      list->textfont(ToFlFont(def.font));
      list->textsize(ToFlSize(def.font, scale_));
      list->textcolor(ToFlColor(def.textColour));
      list->selection_color(ToFlColor(kNavy));
      return list;
    }
  }
  return nullptr;
}

// Returns once no window is shown, which hiding this one in Closing or Close brings about.
void FltkForm::RunMessageLoop() { Fl::run(); }

namespace {

// Touching edges do not count. Esoubor spans 160 to 233 and CBrespektovatnazev starts at 224 on
// the same row, so they overlap; Bmake ends at 113 where Bmakehl starts, so they do not.
bool Overlap(const Fl_Widget* a, const Fl_Widget* b) {
  return a->x() < b->x() + b->w() && b->x() < a->x() + a->w() && a->y() < b->y() + b->h() &&
         b->y() < a->y() + a->h();
}

}  // namespace

// A control drawn again (typed into, focused) is drawn under the later controls that
// overlap it, as a full repaint stacks them: CBrespektovatnazev stays above Esoubor.
void FltkForm::draw() {
  // With any other damage flag set the window repaints its children in order anyway, so marking is
  // needed only when single children are damaged.
  if ((damage() & ~FL_DAMAGE_CHILD) == 0) {
    for (int i = 0; i < children(); ++i) {
      const Fl_Widget* below = child(i);
      if (below->damage() == 0 || !below->visible()) continue;
      // Later children lie on top. One marked here is reached by the outer loop afterwards and
      // marks what overlaps it in turn.
      for (int j = i + 1; j < children(); ++j) {
        Fl_Widget* above = child(j);
        if (above->visible() && Overlap(below, above)) {
          // Sets the flags directly; damage() would also report to the window and ask for another
          // redraw during this one.
          above->clear_damage(above->damage() | FL_DAMAGE_ALL);
        }
      }
    }
  }
  Fl_Double_Window::draw();
}

// The window takes every drop itself, the edit boxes' too: what is dropped on it
// from a file manager is a folder to open, wherever it lands. Being the widget
// under the pointer, it then gets the dropped text pasted (on X11 a text/uri-list).
int FltkForm::handle(int event) {
  switch (event) {
    case FL_DND_ENTER:
    case FL_DND_DRAG:
      Fl::belowmouse(this);
      return 1;
    case FL_DND_LEAVE:
    case FL_DND_RELEASE:
      return 1;
    case FL_PASTE: {
      const std::string text(Fl::event_text(), Fl::event_length());
      std::optional<std::string> path = PathOfDroppedText(text);
      // Text that yields no path is left unhandled; a folder counts as taken even when no form is
      // attached.
      if (!path) return 0;
      if (form_ != nullptr) form_->FolderDropped(*path);
      return 1;
    }
    default:
      return Fl_Double_Window::handle(event);
  }
}

void FltkForm::Pressed(Fl_Widget* widget, void* id) {
  // The buttons are direct children of the form, so window() is the FltkForm itself.
  auto* self = static_cast<FltkForm*>(widget->window());
  if (self->form_ != nullptr) {
    self->form_->Click(static_cast<Control>(reinterpret_cast<std::intptr_t>(id)));
  }
}

// Escape does not close the window, as it does not in a native one.
void FltkForm::Closing(Fl_Widget* window, void*) {
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  window->hide();
}

DirectoryBrowser* FltkForm::browser(Control id) const {
  return static_cast<DirectoryBrowser*>(widget(id));
}

// The inverse of SetHeight, in design units: at scale 1 a client height of 398 gives 398 + 27 =
// 425, the value in ExpandedLayout.
int FltkForm::Height() const { return scale_.Design(h()) + kForm.frameHeight; }

void FltkForm::SetHeight(int height) {
  const int client = scale_.Length(height - kForm.frameHeight);
  // Equal limits keep the window from being resized by hand, so they have to move to the new
  // height before size() does.
  size_range(w(), client, w(), client);
  size(w(), client);
}

// Tells the control's own flag, not whether it can be seen: it stays true while the whole window
// is hidden.
bool FltkForm::Visible(Control id) const { return widget(id)->visible() != 0; }

void FltkForm::SetVisible(Control id, bool visible) {
  if (visible) {
    widget(id)->show();
  } else {
    widget(id)->hide();
  }
  redraw();
}

bool FltkForm::Enabled(Control id) const { return widget(id)->active() != 0; }

void FltkForm::SetEnabled(Control id, bool enabled) {
  if (enabled) {
    widget(id)->activate();
  } else {
    widget(id)->deactivate();
  }
}

// Meant for buttons and check boxes, which draw their label; a TextBox draws its own text_ and
// would not show the caption. The label is copied, so `caption` may be a temporary.
void FltkForm::SetCaption(Control id, const std::string& caption) {
  widget(id)->copy_label(caption.c_str());
}

void FltkForm::SetShowHint(Control id, bool show) {
  // A null tooltip removes the hint; the table keeps its text for the next time it is shown.
  widget(id)->tooltip(show ? Describe(id).hint : nullptr);
}

// For edit boxes only, as the cast is unchecked; the value is copied out of the widget.
std::string FltkForm::Text(Control id) const {
  return static_cast<const Fl_Input*>(widget(id))->value();
}

bool FltkForm::Checked(Control id) const {
  return static_cast<const Fl_Check_Button*>(widget(id))->value() != 0;
}

std::string FltkForm::Directory(Control id) const { return browser(id)->list().Directory(); }

void FltkForm::ShowDirectory(Control id, const std::string& directory) {
  browser(id)->show_directory(directory);
}

void FltkForm::ShowMessage(const std::string& text) { ShowMessageBox(text, scale_); }

void FltkForm::Close() { hide(); }

}  // namespace fltk
