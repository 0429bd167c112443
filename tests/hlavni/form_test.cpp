// The form table: rows where the code looks them up, the Tab sequence, the
// accelerators of each layout, the initial texts, every control inside the
// designed window, and the sizes inside controls.
#include "hlavni/form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "gallery/settings.h"

namespace {

TEST(Form, RowsSitAtTheirControlsIndex) {
  std::set<std::string> names;
  for (int i = 0; i < kControlCount; ++i) {
    EXPECT_EQ(static_cast<int>(kControls[i].id), i) << kControls[i].name;
    EXPECT_TRUE(names.insert(kControls[i].name).second) << kControls[i].name;
  }
  EXPECT_STREQ(Describe(Control::Bmakehl2).name, "Bmakehl2");
}

TEST(Form, TabSequence) {
  std::vector<const ControlDef*> stops;
  for (const ControlDef& def : kControls) {
    if (def.tabOrder != kNoTabStop) stops.push_back(&def);
  }
  std::sort(stops.begin(), stops.end(),
            [](const ControlDef* a, const ControlDef* b) { return a->tabOrder < b->tabOrder; });
  std::vector<std::string> sequence;
  for (const ControlDef* def : stops) sequence.push_back(def->name);
  EXPECT_EQ(sequence,
            (std::vector<std::string>{"Bmake", "Bmakehl", "Bend", "DLBHigh", "DLBLow", "Bmakehl2",
                                      "Esoubor", "CBrespektovatnazev", "Etitle", "Ebgcolor",
                                      "Etext", "Elink", "Evlink", "Ealink", "CBnahled"}));
  for (size_t i = 1; i < stops.size(); ++i) {
    EXPECT_LT(stops[i - 1]->tabOrder, stops[i]->tabOrder) << stops[i]->name;
  }
}

// TabOrder, which both back ends follow, is the table's sequence of tab stops.
TEST(Form, TabOrderFollowsTheTable) {
  std::vector<std::string> names;
  for (Control id : TabOrder()) names.push_back(Describe(id).name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"Bmake", "Bmakehl", "Bend", "DLBHigh", "DLBLow", "Bmakehl2",
                                      "Esoubor", "CBrespektovatnazev", "Etitle", "Ebgcolor",
                                      "Etext", "Elink", "Evlink", "Ealink", "CBnahled"}));
  for (Control id : TabOrder()) EXPECT_NE(Describe(id).tabOrder, kNoTabStop);
}

// The window opens with the settings a run takes by default, so that a run the
// user changes nothing in writes what the window shows.
TEST(Form, InitialTextsAreTheDefaultSettings) {
  const GallerySettings defaults;
  const struct {
    Control edit;
    const std::string& setting;
  } cases[] = {{Control::Esoubor, defaults.fileName}, {Control::Etitle, defaults.title},
               {Control::Ebgcolor, defaults.bgColor}, {Control::Etext, defaults.textColor},
               {Control::Elink, defaults.linkColor},  {Control::Evlink, defaults.vlinkColor},
               {Control::Ealink, defaults.alinkColor}};
  for (const auto& c : cases) EXPECT_EQ(Describe(c.edit).text, c.setting) << Describe(c.edit).name;
  EXPECT_EQ(Describe(Control::CBnahled).checked, defaults.openWhenDone);
}

// The letter after "&", upper-cased; 0 when there is none.
char Accelerator(const std::string& caption) {
  size_t at = caption.find('&');
  return at != std::string::npos && at + 1 < caption.size()
             ? static_cast<char>(std::toupper(caption[at + 1]))
             : 0;
}

TEST(Form, AcceleratorsAreUniquePerLayout) {
  const struct {
    const Layout& layout;
    std::string letters;
  } cases[] = {{CollapsedLayout, "HKL"}, {ExpandedLayout, "HKLS"}};
  for (const auto& c : cases) {
    std::multiset<char> letters;
    for (const ControlDef& def : kControls) {
      // Bmakehl2 is disabled and out of sight in the collapsed layout.
      if (def.id == Control::Bmakehl2 && !c.layout.panelEnabled) continue;
      const std::string caption = def.id == Control::Bmakehl ? c.layout.bmakehlCaption : def.text;
      if (char letter = Accelerator(caption)) letters.insert(letter);
    }
    EXPECT_EQ(std::string(letters.begin(), letters.end()), c.letters) << c.layout.height;
  }
}

TEST(Form, ControlsLieInsideTheDesignedClientArea) {
  for (const ControlDef& def : kControls) {
    EXPECT_GE(def.place.left, 0) << def.name;
    EXPECT_GE(def.place.top, 0) << def.name;
    EXPECT_LE(def.place.left + def.place.width, kForm.clientWidth) << def.name;
    EXPECT_LE(def.place.top + def.place.height, kForm.clientHeight) << def.name;
  }
  EXPECT_EQ(ExpandedLayout.height - kForm.frameHeight, kForm.clientHeight);
  // Collapsed, the window ends just below the buttons and the panel's top edge.
  const Rect edge = Describe(Control::Shape1).place;
  EXPECT_GT(CollapsedLayout.height - kForm.frameHeight, edge.top);
  EXPECT_LT(CollapsedLayout.height - kForm.frameHeight, Describe(Control::Label8).place.top + 13);
}

// The sizes inside controls: scaled ones in the table's pixels, and the lines the
// system draws a pixel or two wide at every scale.
TEST(Form, SizesInsideControls) {
  const Rect list = Describe(Control::DLBHigh).place;
  // Three whole rows inside the list's frame, at every scale.
  for (double factor : {1.0, 1.25, 1.5, 1.75, 2.0}) {
    const Scale scale(factor);
    EXPECT_GE(scale.Place(list).height - 2 * kForm.listFrame,
              3 * scale.Length(kForm.listItemHeight))
        << factor;
  }
  EXPECT_LT(kForm.buttonEdge, kForm.focusMarkInset);
}

// Every edit box is named by the label on its row, each directory list by its
// caption; the other controls carry their own text or need none.
TEST(Form, NamingLabels) {
  const struct {
    Control control;
    const char* label;  // nullptr: none
  } cases[] = {
      {Control::Esoubor, "Label1"}, {Control::Etitle, "Label2"},  {Control::Ebgcolor, "Label3"},
      {Control::Etext, "Label4"},   {Control::Elink, "Label6"},   {Control::Evlink, "Label5"},
      {Control::Ealink, "Label7"},  {Control::DLBHigh, "Label8"}, {Control::DLBLow, "Label9"},
      {Control::Bmake, nullptr},    {Control::CBnahled, nullptr}, {Control::Label10, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.control).name);
    const ControlDef* label = NamingLabel(c.control);
    if (c.label == nullptr) {
      EXPECT_EQ(label, nullptr);
    } else {
      ASSERT_NE(label, nullptr);
      EXPECT_STREQ(label->name, c.label);
    }
  }
}

}  // namespace
