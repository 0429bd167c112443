// The FLTK window in-process (under Xvfb): controls at their places with their
// texts, both layouts, captions that fit, the colour edits' limit, the directory
// lists and the message box.
// GoogleTest before FLTK, whose X headers define "None".
#include <gtest/gtest.h>

#include "hlavni/fltk/fltk_form.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "fltk_test_support.h"
#include "hlavni/application.h"
#include "hlavni/fltk/directory_browser.h"
#include "hlavni/fltk/message_box.h"
#include "hlavni/fltk/screen_scale.h"
#include "hlavni/fltk/widgets.h"
#include "hlavni/hlavni.h"
#include "os/os.h"
#include "test_support.h"

namespace {

using fltk::DirectoryBrowser;
using fltk::FltkForm;
using fltk::TextBox;
using fltk_testing::Click;
using fltk_testing::OnDisplay;
using testing_support::TempFolder;
namespace fs = std::filesystem;

// The window as the program starts it.
class Window : public OnDisplay {
 protected:
  void SetUp() override {
    window = std::make_unique<FltkForm>();
    form = std::make_unique<TFhlavni>(*window);
    window->Attach(form.get());
    form->FormCreate();
    window->show();
    Fl::flush();
  }
  template <typename Widget>
  Widget* Get(Control id) {
    return static_cast<Widget*>(window->widget(id));
  }
  void Press(Control id) { window->widget(id)->do_callback(); }

  std::unique_ptr<FltkForm> window;
  std::unique_ptr<TFhlavni> form;
};

// The caption as shown: without the "&" that marks the accelerator.
std::string Shown(const char* caption) {
  std::string text = caption;
  text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
  return text;
}

TEST_F(Window, ControlsSitAtTheirPlacesWithTheirTexts) {
  EXPECT_STREQ(window->label(), "Fotoplet");
  EXPECT_EQ(std::make_tuple(window->x(), window->y(), window->w(), window->h()),
            std::make_tuple(200, 108, 466, 298));
  EXPECT_EQ(window->color(), fl_rgb_color(0x00, 0x40, 0x80));
  EXPECT_FALSE(window->resizable());
  for (const ControlDef& def : kControls) {
    Fl_Widget* w = window->widget(def.id);
    ASSERT_NE(w, nullptr) << def.name;
    EXPECT_EQ(std::make_tuple(w->x(), w->y(), w->w(), w->h()),
              std::make_tuple(def.place.left, def.place.top, def.place.width, def.place.height))
        << def.name;
    switch (def.kind) {
      case ControlKind::Label:
      case ControlKind::Memo:
        if (def.id != Control::Label10 && def.id != Control::Label11) {
          EXPECT_EQ(static_cast<TextBox*>(w)->text(), def.text) << def.name;
        }
        break;
      case ControlKind::Button:
      case ControlKind::CheckBox:
        EXPECT_STREQ(w->label(), def.text) << def.name;
        break;
      case ControlKind::Edit:
        EXPECT_STREQ(static_cast<Fl_Input*>(w)->value(), def.text) << def.name;
        EXPECT_EQ(w->color(), window->color()) << def.name;
        EXPECT_EQ(static_cast<Fl_Input*>(w)->textcolor(), fl_rgb_color(0xC0, 0xC0, 0xC0));
        break;
      default:
        break;
    }
  }
  // Tab follows the order of the window's children: the tab stops must come in order.
  std::vector<int> tabOrders;
  for (int i = 0; i < window->children(); ++i) {
    for (const ControlDef& def : kControls) {
      if (window->widget(def.id) == window->child(i) && def.tabOrder != kNoTabStop) {
        tabOrders.push_back(def.tabOrder);
      }
    }
  }
  EXPECT_EQ(tabOrders.size(), 15u);
  EXPECT_TRUE(std::is_sorted(tabOrders.begin(), tabOrders.end()));
  // A few places exactly as designed.
  const Fl_Widget* bmake = window->widget(Control::Bmake);
  EXPECT_EQ(std::make_tuple(bmake->x(), bmake->y(), bmake->w(), bmake->h()),
            std::make_tuple(8, 256, 105, 25));
  const Fl_Widget* dlbLow = window->widget(Control::DLBLow);
  EXPECT_EQ(std::make_tuple(dlbLow->x(), dlbLow->y(), dlbLow->w(), dlbLow->h()),
            std::make_tuple(240, 308, 210, 50));
  EXPECT_TRUE(Get<Fl_Check_Button>(Control::CBnahled)->value());
  EXPECT_FALSE(Get<Fl_Check_Button>(Control::CBrespektovatnazev)->value());
  EXPECT_EQ(Get<Fl_Button>(Control::Bmake)->labelcolor(), fl_rgb_color(0, 0, 0x80));
  EXPECT_EQ(Get<Fl_Button>(Control::Bend)->labelcolor(), fl_rgb_color(0, 0, 0x80));
  EXPECT_EQ(Get<TextBox>(Control::Label1)->labelcolor(), fl_rgb_color(0xC0, 0xC0, 0xC0));
}

TEST_F(Window, LayoutsShowAndEnableThePanel) {
  const Control shown[] = {Control::Label8, Control::Label9, Control::Shape1};
  const Control enabled[] = {Control::Bmakehl2, Control::DLBLow, Control::DLBHigh};
  const char* runHint = Describe(Control::Bmakehl2).hint;
  auto expect = [&](bool expanded) {
    EXPECT_EQ(window->h(), expanded ? 398 : 298);
    for (Control id : shown) EXPECT_EQ(window->widget(id)->visible() != 0, expanded);
    for (Control id : enabled) EXPECT_EQ(window->widget(id)->active() != 0, expanded);
    EXPECT_STREQ(window->widget(Control::Bmakehl)->label(),
                 expanded ? "&Skrýt výběr" : "Vytvoř galerii (&H->L)");
    EXPECT_STREQ(window->widget(Control::Bmakehl)->tooltip(), expanded ? nullptr : runHint);
    EXPECT_STREQ(window->widget(Control::Bmakehl2)->tooltip(), runHint);
    EXPECT_NE(window->widget(Control::Bmake)->tooltip(), nullptr);
    EXPECT_EQ(window->widget(Control::Bend)->tooltip(), nullptr);
    // The lower panel stays visible in itself; collapsed, it lies below the edge.
    for (Control id : {Control::DLBHigh, Control::Label10, Control::Bmakehl2}) {
      EXPECT_TRUE(window->widget(id)->visible());
      EXPECT_EQ(window->widget(id)->y() + window->widget(id)->h() <= window->h(), expanded);
    }
  };
  expect(false);
  Press(Control::Bmakehl);
  Fl::flush();
  expect(true);
  Press(Control::Bmakehl);
  expect(false);
}

TEST_F(Window, EveryCaptionFitsItsControl) {
  for (const ControlDef& def : kControls) {
    Fl_Widget* w = window->widget(def.id);
    fl_font(w->labelfont(), w->labelsize());
    int room = def.place.width;
    if (def.kind == ControlKind::Button) room -= 2 * Fl::box_dx(w->box()) + 4;
    if (def.kind == ControlKind::CheckBox) room -= w->labelsize() + 6;  // the box and its gap
    if (def.kind == ControlKind::Edit) room -= 6;                       // the input's margins
    std::string lines = def.kind == ControlKind::Edit ? def.text : Shown(def.text);
    for (size_t at = 0; at <= lines.size();) {
      size_t end = std::min(lines.find('\n', at), lines.size());
      const std::string line = lines.substr(at, end - at);
      EXPECT_LE(fl_width(line.c_str()), room) << def.name << ": " << line;
      at = end + 1;
    }
    if (*def.text != '\0') {
      EXPECT_LE(fl_height(), def.place.height) << def.name;
    }
  }
}

TEST_F(Window, ColourEditsTakeSixCharacters) {
  const std::string typed = "žluťouč";  // seven characters, fourteen bytes
  for (const ControlDef& def : kControls) {
    if (def.kind != ControlKind::Edit) continue;
    auto* input = Get<Fl_Input>(def.id);
    input->replace(0, input->size(), typed.c_str());
    const bool colour = def.id != Control::Esoubor && def.id != Control::Etitle;
    EXPECT_STREQ(input->value(), colour ? "žluťou" : typed.c_str()) << def.name;
  }
}

class DirectoryLists : public OnDisplay {};

TEST_F(DirectoryLists, StartHereAndOpenFolders) {
  TempFolder temp(true);
  fs::create_directories(temp.path() / fs::u8path("čtvrtek"));
  FltkForm window;
  TFhlavni form(window);
  window.Attach(&form);
  form.FormCreate();
  DirectoryBrowser* high = window.browser(Control::DLBHigh);
  DirectoryBrowser* low = window.browser(Control::DLBLow);
  auto label = [&](Control id) { return static_cast<TextBox*>(window.widget(id))->text(); };
  EXPECT_EQ(window.Directory(Control::DLBHigh), temp.text());
  EXPECT_EQ(window.Directory(Control::DLBLow), temp.text());
  EXPECT_EQ(high->selected(), high->list().CurrentIndex());

  low->open(low->list().CurrentIndex() + 1);
  const std::string czech = temp.text() + "/čtvrtek";
  EXPECT_EQ(window.Directory(Control::DLBLow), czech);
  EXPECT_EQ(os::CurrentDirectory(), czech);
  EXPECT_EQ(window.Directory(Control::DLBHigh), temp.text());
  EXPECT_EQ(low->selected(), low->list().CurrentIndex());
  // Each path label shows its own list's directory, in UTF-8, within 300 pixels.
  const std::string shown = label(Control::Label11);
  EXPECT_EQ(shown.substr(shown.size() - 9), "/čtvrtek");
  fl_font(window.widget(Control::Label11)->labelfont(),
          window.widget(Control::Label11)->labelsize());
  EXPECT_LE(fl_width(shown.c_str()), 300);
  EXPECT_EQ(label(Control::Label10), temp.text().substr(0, label(Control::Label10).size()));
}

TEST_F(DirectoryLists, DoubleClickOpensAndASingleClickOnlySelects) {
  TempFolder temp(true);
  fs::create_directories(temp.path() / "low");
  FltkForm window;
  window.show();
  window.wait_for_expose();
  Fl::flush();  // drawn: the list knows where its rows are
  DirectoryBrowser* list = window.browser(Control::DLBHigh);
  const int subfolder = list->list().CurrentIndex() + 1;
  // Just inside the subfolder's row, which the list shows below its directory.
  const int y = list->y() + Fl::box_dy(list->box()) + subfolder * 16 - list->position() + 3;
  ASSERT_LT(y, list->y() + list->h() - Fl::box_dy(list->box()));
  Click(list, y, false);
  ASSERT_EQ(list->selected(), subfolder);
  EXPECT_EQ(window.Directory(Control::DLBHigh), temp.text());
  Click(list, y, true);
  EXPECT_EQ(window.Directory(Control::DLBHigh), temp.text() + "/low");
  EXPECT_EQ(os::CurrentDirectory(), temp.text() + "/low");
}

TEST_F(DirectoryLists, LongPathIsShortenedToItsLabel) {
  TempFolder temp(true);
  fs::path deep = temp.path();
  for (int i = 0; i < 6; ++i) deep /= "velmi-dlouhy-nazev-slozky-" + std::to_string(i);
  fs::create_directories(deep);
  fs::current_path(deep);
  FltkForm window;
  const std::string shown = static_cast<TextBox*>(window.widget(Control::Label10))->text();
  fl_font(window.widget(Control::Label10)->labelfont(),
          window.widget(Control::Label10)->labelsize());
  EXPECT_LE(fl_width(shown.c_str()), 300);
  EXPECT_NE(shown.find("..."), std::string::npos);
  EXPECT_EQ(shown.substr(shown.size() - 28), "/velmi-dlouhy-nazev-slozky-5");
}

// A folder dropped from a file manager, as FLTK delivers it on X11: the drag over
// an edit box, the drop, then the text/uri-list pasted to the widget that took it.
// The window takes it wherever it lands; both lists and their labels follow, and
// the shown window equals a full repaint.
TEST_F(Window, DroppedFolderOpensInBothLists) {
  TempFolder temp(true);
  const fs::path trip = temp.path() / fs::u8path("Dovolená 2024");
  fs::create_directories(trip / "low");
  fs::create_directories(trip / "high");
  testing_support::WriteFile(trip / "low", "DSC00001abc.jpg");
  Press(Control::Bmakehl);  // the panel shown
  window->wait_for_expose();
  Fl::flush();

  Fl_Widget* title = window->widget(Control::Etitle);
  Fl::e_x = title->x() + 5;
  Fl::e_y = title->y() + 5;
  Fl::e_x_root = window->x() + Fl::e_x;
  Fl::e_y_root = window->y() + Fl::e_y;
  EXPECT_NE(Fl::handle(FL_DND_ENTER, window.get()), 0);
  EXPECT_NE(Fl::handle(FL_DND_DRAG, window.get()), 0);
  EXPECT_NE(Fl::handle(FL_DND_RELEASE, window.get()), 0);
  ASSERT_EQ(Fl::belowmouse(), window.get());
  const std::string before = Get<Fl_Input>(Control::Etitle)->value();
  std::string dropped = "file://" + temp.text() + "/Dovolen%C3%A1%202024/low/DSC00001abc.jpg\r\n";
  Fl::e_text = dropped.data();
  Fl::e_length = static_cast<int>(dropped.size());
  EXPECT_EQ(Fl::belowmouse()->handle(FL_PASTE), 1);

  const std::string low = temp.text() + "/Dovolená 2024/low";  // the file's folder
  EXPECT_EQ(os::CurrentDirectory(), low);
  for (Control id : {Control::DLBHigh, Control::DLBLow}) {
    EXPECT_EQ(window->Directory(id), low);
    const DirectoryList& list = window->browser(id)->list();
    EXPECT_EQ(list.Entries()[list.CurrentIndex()].name, "low");
    EXPECT_EQ(window->browser(id)->selected(), list.CurrentIndex());
    const std::string label = static_cast<TextBox*>(window->widget(PathLabelOf(id)))->text();
    EXPECT_EQ(label.substr(label.size() - 19), "/Dovolená 2024/low") << label;
  }
  EXPECT_EQ(Get<Fl_Input>(Control::Etitle)->value(), before);  // nothing pasted into the edit
  fltk_testing::ExpectFullRepaint(*window, "a folder dropped");
  if (const char* dumps = std::getenv("FOTOPLET_SCREEN_DUMPS")) {
    pixels::Save(fltk_testing::Capture(*window), std::string(dumps) + "/dropped-fltk.ppm");
  }

  // A drop that names no local file changes nothing.
  dropped = "http://example.org/a.jpg\r\n";
  Fl::e_text = dropped.data();
  Fl::e_length = static_cast<int>(dropped.size());
  EXPECT_EQ(window->handle(FL_PASTE), 0);
  EXPECT_EQ(window->Directory(Control::DLBLow), low);
}

// Inspects an open message box and presses its button; looks again shortly after.
void CloseMessageBoxes(void* seen) {
  auto* out = static_cast<std::vector<std::string>*>(seen);
  if (Fl_Window* box = Fl::modal()) {
    out->push_back(box->label());
    for (int i = 0; i < box->children(); ++i) {
      if (auto* text = dynamic_cast<TextBox*>(box->child(i))) out->push_back(text->text());
      if (auto* button = dynamic_cast<Fl_Button*>(box->child(i))) {
        out->push_back(button->label());
        button->do_callback();
      }
    }
  }
  Fl::repeat_timeout(0.02, CloseMessageBoxes, seen);
}

TEST_F(Window, MessageBoxShowsTheTextWithOneOkButton) {
  std::vector<std::string> seen;
  Fl::add_timeout(0.02, CloseMessageBoxes, &seen);
  // The real run's two error messages, in UTF-8 with the line break kept.
  Get<Fl_Check_Button>(Control::CBrespektovatnazev)->value(1);
  Get<Fl_Input>(Control::Esoubor)->value("");
  Press(Control::Bmake);
  Fl::remove_timeout(CloseMessageBoxes, &seen);
  EXPECT_EQ(seen, (std::vector<std::string>{"Fotoplet",
                                            "Chyba!\nNelze zapsat do souboru(vytvořit soubor) ",
                                            "OK", "Fotoplet", "nejde", "OK"}));
  EXPECT_EQ(Fl::modal(), nullptr);
}

// What an open message box showed: its window's place and size, its text box's width
// and text, and whether the OK button lay inside it.
struct MessageBoxSeen {
  Rect box{0, 0, 0, 0};
  int textWidth = 0, widestLine = 0;
  std::string text;
  bool buttonInside = false;
};

void InspectAndClose(void* out) {
  auto* seen = static_cast<MessageBoxSeen*>(out);
  Fl_Window* box = Fl::modal();
  if (box == nullptr) {
    Fl::repeat_timeout(0.02, InspectAndClose, out);
    return;
  }
  seen->box = {box->x(), box->y(), box->w(), box->h()};
  for (int i = 0; i < box->children(); ++i) {
    if (auto* text = dynamic_cast<TextBox*>(box->child(i))) {
      seen->text = text->text();
      seen->textWidth = text->w();
      fl_font(text->labelfont(), text->labelsize());
      for (std::size_t at = 0; at <= seen->text.size();) {
        std::size_t end = std::min(seen->text.find('\n', at), seen->text.size());
        const std::string line = seen->text.substr(at, end - at);
        seen->widestLine = std::max(seen->widestLine, static_cast<int>(fl_width(line.c_str())));
        at = end + 1;
      }
      if (const char* folder = std::getenv("FOTOPLET_SCREEN_DUMPS")) {  // for a look
        box->redraw();
        Fl::flush();
        pixels::Save(fltk_testing::Capture(*box),
                     std::string(folder) + "/message-" + std::to_string(box->w()) + ".ppm");
      }
    }
    if (auto* button = dynamic_cast<Fl_Button*>(box->child(i))) {
      seen->buttonInside = button->x() >= 0 && button->y() >= 0 &&
                           button->x() + button->w() <= box->w() &&
                           button->y() + button->h() <= box->h();
      button->do_callback();
    }
  }
}

// The text without its line breaks and spaces: what wrapping must keep.
std::string Printing(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == ' '; }),
             text.end());
  return text;
}

// A message with a long path wraps, the path broken too, at most about as wide as the
// main window; a message longer than the screen is cut off; the box, its caption and
// its OK button stay inside the work area at every scale.
class MessageBoxes : public OnDisplay {};

TEST_F(MessageBoxes, WrapLongMessagesInsideTheWorkArea) {
  std::string path = "/home/uzivatel";
  for (int i = 0; path.size() < 300; ++i) path += "/dovolena-na-sumave-" + std::to_string(i);
  std::string deep;
  while (deep.size() < 5000) deep += path;
  const struct {
    double factor;
    std::string text;
    bool whole;  // the whole text shows
  } cases[] = {
      {1, "Chyba!\nNelze zapsat do souboru(vytvořit soubor) " + path + "/index.htm", true},
      {1, "Nelze zapsat do souboru " + std::string(400, 'x'), true},
      {2, "Nelze zapsat do souboru " + path, true},
      {5, "Nelze zapsat do souboru " + path, true},
      {1, "Nelze zapsat do souboru " + deep, false},  // higher than the screen
  };
  const Rect area = fltk::WorkArea(0, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.factor) + " " + c.text.substr(0, 40));
    const Scale scale(c.factor);
    MessageBoxSeen seen;
    Fl::add_timeout(0.02, InspectAndClose, &seen);
    fltk::ShowMessageBox(c.text, scale);
    Fl::remove_timeout(InspectAndClose, &seen);
    ASSERT_FALSE(seen.text.empty());
    EXPECT_NE(seen.text.find('\n', seen.text.find("souboru")), std::string::npos);
    if (c.whole) {
      EXPECT_EQ(Printing(seen.text), Printing(c.text));
    }
    EXPECT_LE(seen.widestLine, seen.textWidth);
    EXPECT_LE(seen.textWidth, scale.Length(kForm.clientWidth));
    EXPECT_TRUE(seen.buttonInside);
    EXPECT_GE(seen.box.left, area.left);
    EXPECT_LE(seen.box.left + seen.box.width, area.left + area.width);
    EXPECT_GE(seen.box.top - scale.Length(kForm.frameHeight), area.top);
    EXPECT_LE(seen.box.top + seen.box.height, area.top + area.height);
  }
}

}  // namespace
