// The handlers of TFhlavni against a fake window that keeps each control's state.
#include "hlavni/hlavni.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "os/os.h"
#include "test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::SameFolder;
using testing_support::TempFolder;

struct ControlState {
  bool visible = true;
  bool enabled = true;
  bool showHint = false;
  bool checked = false;
  std::string caption;
  std::string text;
  bool operator==(const ControlState& o) const {
    return std::tie(visible, enabled, showHint, checked, caption, text) ==
           std::tie(o.visible, o.enabled, o.showHint, o.checked, o.caption, o.text);
  }
};

// A window as the form table designs it, before FormCreate.
class FakeView : public FormView {
 public:
  FakeView() {
    for (const ControlDef& def : kControls) {
      ControlState& state = controls[def.id];
      state.showHint = def.showHint;
      state.checked = def.checked;
      state.caption = def.kind == ControlKind::Edit ? "" : def.text;
      state.text = def.kind == ControlKind::Edit ? def.text : "";
    }
  }
  int Height() const override { return height; }
  void SetHeight(int h) override { height = h; }
  bool Visible(Control id) const override { return controls.at(id).visible; }
  void SetVisible(Control id, bool v) override { controls[id].visible = v; }
  bool Enabled(Control id) const override { return controls.at(id).enabled; }
  void SetEnabled(Control id, bool e) override { controls[id].enabled = e; }
  void SetCaption(Control id, const std::string& c) override { controls[id].caption = c; }
  void SetShowHint(Control id, bool s) override { controls[id].showHint = s; }
  std::string Text(Control id) const override { return controls.at(id).text; }
  bool Checked(Control id) const override { return controls.at(id).checked; }
  std::string Directory(Control id) const override {
    return id == Control::DLBHigh ? highDir : id == Control::DLBLow ? lowDir : "?";
  }
  void ShowDirectory(Control id, const std::string& directory) override {
    (id == Control::DLBHigh ? highDir : lowDir) = directory;
    shown.emplace_back(id, directory);
  }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ShowError(const std::string& text) override { errors.push_back(text); }
  void WatchOpener(os::Opener opener) override { watched.push_back(opener); }
  void Close() override { closed = true; }

  int height = kForm.clientHeight + kForm.frameHeight;
  std::map<Control, ControlState> controls;
  std::string highDir = "/fotky/vyber";
  std::string lowDir = "/fotky/low";
  std::vector<std::pair<Control, std::string>> shown;  // ShowDirectory's calls
  std::vector<std::string> messages;
  std::vector<std::string> errors;  // shown as errors, with the toolkit's error mark
  std::vector<os::Opener> watched;  // WatchOpener's calls
  bool closed = false;
};

// What the runs were given.
struct Recorder {
  std::vector<GallerySettings> settings;
  std::vector<std::pair<std::string, std::string>> folders;
  std::vector<std::string> opened;
  Services services() {
    Services s;
    s.makeLowHigh = [this](const GallerySettings& g, RunHost&) { settings.push_back(g); };
    s.makeHighLow = [this](const GallerySettings& g, const std::string& high,
                           const std::string& low, RunHost&) {
      settings.push_back(g);
      folders.emplace_back(high, low);
    };
    s.openDocument = [this](const std::string& path) -> std::optional<os::Opener> {
      opened.push_back(path);
      return os::kNoOpener;
    };
    return s;
  }
};

const Control kPanelShown[] = {Control::Label8, Control::Label9, Control::Shape1};
const Control kPanelEnabled[] = {Control::Bmakehl2, Control::DLBLow, Control::DLBHigh};

TEST(TFhlavni, FormCreateGivesCollapsedLayout) {
  FakeView view;
  const auto designed = view.controls;
  TFhlavni form(view);
  form.FormCreate();
  EXPECT_EQ(view.height, 325);
  for (Control id : kPanelShown) EXPECT_FALSE(view.controls[id].visible) << Describe(id).name;
  for (Control id : kPanelEnabled) EXPECT_FALSE(view.controls[id].enabled) << Describe(id).name;
  EXPECT_EQ(view.controls[Control::Bmakehl].caption, "Vytvoř galerii (&H->L)");
  EXPECT_TRUE(view.controls[Control::Bmakehl].showHint);
  // Nothing else changes: the lower panel stays visible in itself, below the edge.
  for (const ControlDef& def : kControls) {
    bool panel = false;
    for (Control id : kPanelShown) panel |= id == def.id;
    for (Control id : kPanelEnabled) panel |= id == def.id;
    if (!panel) {
      EXPECT_EQ(view.controls[def.id], designed.at(def.id)) << def.name;
    }
  }
}

TEST(TFhlavni, BmakehlExpandsThenCollapsesExactly) {
  FakeView view;
  TFhlavni form(view);
  form.FormCreate();
  const auto collapsed = view.controls;

  form.Click(Control::Bmakehl);
  EXPECT_EQ(view.height, 425);
  EXPECT_EQ(view.controls[Control::Bmakehl].caption, "&Skrýt výběr");
  EXPECT_FALSE(view.controls[Control::Bmakehl].showHint);
  for (Control id : kPanelShown) EXPECT_TRUE(view.controls[id].visible) << Describe(id).name;
  for (Control id : kPanelEnabled) EXPECT_TRUE(view.controls[id].enabled) << Describe(id).name;
  EXPECT_TRUE(view.controls[Control::Bmake].showHint);
  EXPECT_TRUE(view.controls[Control::Bmakehl2].showHint);

  form.Click(Control::Bmakehl);
  EXPECT_EQ(view.height, 325);
  EXPECT_EQ(view.controls, collapsed);
}

TEST(TFhlavni, BmakehlDecidesByHeight) {
  // Any height above 325 counts as expanded, anything else as collapsed.
  const struct {
    int height;
    int after;
  } cases[] = {{326, 325}, {425, 325}, {325, 425}, {100, 425}};
  for (const auto& c : cases) {
    FakeView view;
    view.height = c.height;
    TFhlavni(view).BmakehlClick();
    EXPECT_EQ(view.height, c.after) << c.height;
  }
}

TEST(TFhlavni, FileNameCountsOnlyWhenRespected) {
  const struct {
    bool respect;
    std::string typed;
    std::string fileName;  // UTF-8, as typed
  } cases[] = {
      {false, "jiny.htm", "index.htm"}, {false, "", "index.htm"},
      {true, "jiny.htm", "jiny.htm"},   {true, "", ""},
      {true, " a b.htm ", " a b.htm "}, {true, "výlet/čtvrtek.htm", "výlet/čtvrtek.htm"},
  };
  for (const auto& c : cases) {
    FakeView view;
    view.controls[Control::CBrespektovatnazev].checked = c.respect;
    view.controls[Control::Esoubor].text = c.typed;
    Recorder recorder;
    TFhlavni form(view, recorder.services());
    form.FormCreate();
    form.Click(Control::Bmake);
    ASSERT_EQ(recorder.settings.size(), 1u);
    EXPECT_EQ(recorder.settings[0].fileName, c.fileName) << c.respect << " '" << c.typed << "'";
  }
}

TEST(TFhlavni, RunsReceiveTheWindowsSettings) {
  FakeView view;
  Recorder recorder;
  TFhlavni form(view, recorder.services());
  form.FormCreate();

  // The designed defaults.
  form.Click(Control::Bmake);
  ASSERT_EQ(recorder.settings.size(), 1u);
  const GallerySettings& got = recorder.settings[0];
  EXPECT_EQ(got.fileName, "index.htm");
  EXPECT_EQ(got.title, "Galerie fotografii ze Siemensu S55");
  EXPECT_EQ(std::tie(got.bgColor, got.textColor, got.linkColor, got.vlinkColor, got.alinkColor),
            std::make_tuple("000080", "C0C0C0", "FFFFFF", "C0C0C0", "C0C0C0"));
  EXPECT_TRUE(got.openWhenDone);

  // Typed texts reach the run as they were typed, each from its own edit.
  view.controls[Control::Etitle].text = "Výlet ✓ 50% <b>";
  view.controls[Control::Ebgcolor].text = "ččč";
  view.controls[Control::Etext].text = "1";
  view.controls[Control::Elink].text = "";
  view.controls[Control::Evlink].text = "zzzzzz";
  view.controls[Control::Ealink].text = "#12345";
  view.controls[Control::CBnahled].checked = false;
  form.Click(Control::Bmakehl);
  form.Click(Control::Bmakehl2);
  ASSERT_EQ(recorder.settings.size(), 2u);
  const GallerySettings& typed = recorder.settings[1];
  EXPECT_EQ(typed.title, "Výlet ✓ 50% <b>");
  EXPECT_EQ(
      std::tie(typed.bgColor, typed.textColor, typed.linkColor, typed.vlinkColor, typed.alinkColor),
      std::make_tuple("ččč", "1", "", "zzzzzz", "#12345"));
  EXPECT_FALSE(typed.openWhenDone);
  // The high-to-low run gets DLBHigh's directory first, DLBLow's second.
  ASSERT_EQ(recorder.folders.size(), 1u);
  EXPECT_EQ(recorder.folders[0], std::make_pair(view.highDir, view.lowDir));
}

// Messages show as the run words them, an invalid byte of a name as U+FFFD; the
// page opens under its exact name.
TEST(TFhlavni, MessagesShowInUtf8AndPagesOpenThroughTheShell) {
  FakeView view;
  Recorder recorder;
  Services services = recorder.services();
  services.makeLowHigh = [](const GallerySettings&, RunHost& host) {
    host.NotifyUser("Galerie čtvrtek\xFF.htm vytvorena\nřádek 2 😀");
    host.OpenDocument("č\xFF.htm");
  };
  TFhlavni form(view, services);
  form.Click(Control::Bmake);
  EXPECT_EQ(view.messages,
            std::vector<std::string>{"Galerie čtvrtek\uFFFD.htm vytvorena\nřádek 2 😀"});
  EXPECT_EQ(recorder.opened, std::vector<std::string>{"č\xFF.htm"});
}

TEST(TFhlavni, RealRunsTellTheUserInTheWindow) {
  TempFolder here(true);
  FakeView view;
  Recorder recorder;
  Services services;
  services.openDocument = recorder.services().openDocument;
  TFhlavni form(view, services);
  form.FormCreate();

  form.Click(Control::Bmake);  // the defaults: index.htm, opened when done
  EXPECT_NE(ReadFile(here.path() / "index.htm").find("<title>Galerie"), std::string::npos);
  EXPECT_EQ(recorder.opened, std::vector<std::string>{"index.htm"});
  EXPECT_TRUE(view.messages.empty());

  // A respected empty name cannot be created: both error messages, in UTF-8.
  view.controls[Control::CBrespektovatnazev].checked = true;
  view.controls[Control::Esoubor].text = "";
  form.Click(Control::Bmake);
  EXPECT_EQ(view.messages, (std::vector<std::string>{
                               "Chyba!\nNelze zapsat do souboru(vytvořit soubor) ", "nejde"}));
}

// Openers as the shell starts them: each page's opener gives the states its
// script holds, one a check; the clock is set by hand.
struct FakeOpeners {
  std::map<std::string, std::vector<os::OpenerState>> scripts;  // by page; none: not started
  std::map<os::Opener, std::vector<os::OpenerState>> running;
  std::vector<os::Opener> checkedAfterEnd;  // asked about once told it had ended
  std::chrono::steady_clock::time_point now{};
  os::Opener next = 41;
  void Into(Services& services) {
    services.openDocument = [this](const std::string& page) -> std::optional<os::Opener> {
      if (scripts.count(page) == 0) return std::nullopt;
      running[++next] = scripts[page];
      return next;
    };
    services.checkOpener = [this](os::Opener opener) {
      std::vector<os::OpenerState>& left = running.at(opener);
      if (left.empty()) {
        checkedAfterEnd.push_back(opener);
        return os::OpenerState::Failed;
      }
      const os::OpenerState state = left.front();
      left.erase(left.begin());
      if (state != os::OpenerState::Running) left.clear();
      return state;
    };
    services.now = [this] { return now; };
  }
};

// A page that cannot be opened is told as made: at once when no opener starts, or
// when its opener fails within 5 s of its start, as the window sees its end; an
// opener that succeeds, or fails later (a browser run by xdg-open itself), is let
// go without a word. Each opener is watched until it ends.
TEST(TFhlavni, PageNotOpenedIsToldAsMade) {
  using os::OpenerState;
  using std::chrono::milliseconds;
  const auto R = OpenerState::Running, S = OpenerState::Succeeded, F = OpenerState::Failed;
  FakeView view;
  FakeOpeners openers;
  Services services;
  openers.Into(services);
  std::string page;
  services.makeLowHigh = [&page](const GallerySettings&, RunHost& host) {
    FinishRun(page, true, host);
  };
  TFhlavni form(view, services);
  form.FormCreate();
  auto run = [&](const std::string& name) {
    page = name;
    form.Click(Control::Bmake);
    return openers.next;
  };
  auto endAt = [&](os::Opener opener, milliseconds time) {
    openers.now = std::chrono::steady_clock::time_point{} + time;
    form.OpenerEnded(opener);
  };

  run("nikdo.htm");  // no opener at all
  EXPECT_EQ(view.messages, std::vector<std::string>{"Galerie nikdo.htm vytvorena"});
  EXPECT_TRUE(view.watched.empty());

  openers.scripts["chyba\xFF.htm"] = {F};
  openers.scripts["dobre.htm"] = {S};
  openers.scripts["pozde.htm"] = {F};
  openers.scripts["brzy.htm"] = {R, F};
  const os::Opener chyba = run("chyba\xFF.htm"), dobre = run("dobre.htm"), pozde = run("pozde.htm"),
                   brzy = run("brzy.htm");
  EXPECT_EQ(view.watched, (std::vector<os::Opener>{chyba, dobre, pozde, brzy}));
  endAt(brzy, milliseconds(100));  // woken while it runs: watched on
  EXPECT_EQ(view.watched.back(), brzy);
  EXPECT_EQ(view.watched.size(), 5u);
  endAt(dobre, milliseconds(200));
  endAt(chyba, milliseconds(4950));  // just within the 5 s
  EXPECT_EQ(view.messages, (std::vector<std::string>{"Galerie nikdo.htm vytvorena",
                                                     "Galerie chyba\uFFFD.htm vytvorena"}));
  endAt(brzy, milliseconds(4999));
  EXPECT_EQ(view.messages.back(), "Galerie brzy.htm vytvorena");
  endAt(pozde, milliseconds(5000));  // its 5 s over: nothing more is said
  EXPECT_EQ(view.messages.size(), 3u);
  endAt(chyba, milliseconds(6000));  // an end told twice is not asked about
  EXPECT_EQ(view.messages.size(), 3u);
  EXPECT_EQ(view.watched.size(), 5u);
  EXPECT_TRUE(openers.checkedAfterEnd.empty());
}

TEST(TFhlavni, EscapedErrorIsShownAndTheWindowStaysUsable) {
  FakeView view;
  Recorder recorder;
  Services services = recorder.services();
  services.makeLowHigh = [](const GallerySettings&, RunHost&) {
    throw std::runtime_error("disk vypadl");
  };
  TFhlavni form(view, services);
  form.FormCreate();
  form.Click(Control::Bmake);
  EXPECT_EQ(view.messages, std::vector<std::string>{"disk vypadl"});
  form.Click(Control::Bmakehl);
  EXPECT_EQ(view.height, 425);
  form.Click(Control::Bmakehl2);
  EXPECT_EQ(recorder.folders.size(), 1u);
}

TEST(TFhlavni, BendClosesAndOnlyButtonsAct) {
  FakeView view;
  Recorder recorder;
  TFhlavni form(view, recorder.services());
  form.FormCreate();
  const auto before = view.controls;
  for (const ControlDef& def : kControls) {
    if (def.kind != ControlKind::Button) form.Click(def.id);
  }
  EXPECT_EQ(view.controls, before);
  EXPECT_FALSE(view.closed);
  EXPECT_TRUE(recorder.settings.empty());
  form.Click(Control::Bend);
  EXPECT_TRUE(view.closed);
}

}  // namespace

namespace {

namespace fs = std::filesystem;

// A folder dropped on the window becomes the current directory and both lists show
// it; a file names its folder; one that cannot be opened changes nothing but a message.
TEST(TFhlavni, DroppedFolderOpensInBothLists) {
  const fs::path before = fs::current_path();
  TempFolder temp;
  fs::create_directories(temp.path() / "vylet" / "low");
  testing_support::WriteFile(temp.path() / "vylet" / "low", "DSC00001abc.jpg");
  FakeView view;
  TFhlavni form(view);
  form.FormCreate();

  form.FolderDropped(temp.text() + os::kPathSeparator + "vylet");
  const std::string trip = os::CurrentDirectory();
  EXPECT_TRUE(SameFolder(trip, temp.path() / "vylet"));
  EXPECT_EQ(view.shown, (std::vector<std::pair<Control, std::string>>{{Control::DLBHigh, trip},
                                                                      {Control::DLBLow, trip}}));
  EXPECT_TRUE(view.messages.empty());

  view.shown.clear();
  form.FolderDropped((temp.path() / "vylet" / "low" / "DSC00001abc.jpg").string());
  const std::string low = os::CurrentDirectory();
  EXPECT_TRUE(SameFolder(low, temp.path() / "vylet" / "low"));
  EXPECT_EQ(view.shown, (std::vector<std::pair<Control, std::string>>{{Control::DLBHigh, low},
                                                                      {Control::DLBLow, low}}));

  view.shown.clear();
  const std::string missing = temp.text() + os::kPathSeparator + "chybi";
  form.FolderDropped(missing);
  EXPECT_TRUE(view.shown.empty());
  EXPECT_EQ(view.highDir, low);
  EXPECT_EQ(view.lowDir, low);
  EXPECT_EQ(os::CurrentDirectory(), low);
  EXPECT_EQ(view.errors, std::vector<std::string>{"Složku „" + missing +
                                                  "“ nelze otevřít: taková složka neexistuje."});
  EXPECT_TRUE(view.messages.empty());
  EXPECT_FALSE(fs::exists(missing));
  fs::current_path(before);
}

// A drop that names no file on this computer is told, and changes nothing.
TEST(TFhlavni, DropOfNothingLocalIsTold) {
  FakeView view;
  TFhlavni form(view);
  form.FormCreate();
  const std::string before = os::CurrentDirectory();
  form.NothingLocalDropped();
  EXPECT_TRUE(view.shown.empty());
  EXPECT_EQ(os::CurrentDirectory(), before);
  EXPECT_EQ(view.errors, std::vector<std::string>{
                             "Přetažená položka není složka ani soubor na tomto počítači."});
  EXPECT_TRUE(view.messages.empty());
}

}  // namespace
