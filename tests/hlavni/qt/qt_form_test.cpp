// The Qt window in-process (on the offscreen platform): controls at their places with
// their texts, colours and names for a screen reader, the tab order and the
// accelerators, both layouts, the directory lists, drops and the message box, names
// of every script drawn from a font that has their letters, and Qt's own texts in the
// user's language.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QRawFont>
#include <QScreen>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <tuple>

#include "hlavni/qt/directory_view.h"
#include "hlavni/qt/message_box.h"
#include "hlavni/qt/style.h"
#include "os/os.h"
#include "qt_test_support.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using qt::DirectoryView;
using qt_testing::BoxWatcher;
using qt_testing::Window;
using testing_support::TempFolder;

TEST_F(Window, ControlsSitAtTheirPlacesWithTheirTexts) {
  EXPECT_EQ(window->windowTitle().toStdString(), "Fotoplet");
  EXPECT_EQ(window->size(), QSize(466, 298));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());  // not resizable
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0x00, 0x40, 0x80));
  for (const ControlDef& def : kControls) {
    SCOPED_TRACE(def.name);
    QWidget* w = window->widget(def.id);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(),
              QRect(def.place.left, def.place.top, def.place.width, def.place.height));
    switch (def.kind) {
      case ControlKind::Label:
      case ControlKind::Memo:
        if (def.id != Control::Label10 && def.id != Control::Label11) {
          EXPECT_EQ(static_cast<QLabel*>(w)->text().toStdString(), def.text);
        }
        EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(0xC0, 0xC0, 0xC0));
        break;
      case ControlKind::Button:
      case ControlKind::CheckBox:
        if (def.id != Control::Bmakehl) {
          EXPECT_EQ(static_cast<QAbstractButton*>(w)->text().toStdString(), def.text);
        }
        break;
      case ControlKind::Edit: {
        auto* edit = static_cast<QLineEdit*>(w);
        EXPECT_EQ(edit->text().toStdString(), def.text);
        EXPECT_FALSE(edit->hasFrame());
        EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(0x00, 0x40, 0x80));
        EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(0xC0, 0xC0, 0xC0));
        EXPECT_EQ(edit->maxLength(),
                  def.maxLength > 0 ? def.maxLength : std::numeric_limits<int>::max());
        break;
      }
      default:
        break;
    }
    EXPECT_EQ(w->focusPolicy() != Qt::NoFocus, def.tabOrder != kNoTabStop);
  }
  EXPECT_TRUE(Get<QCheckBox>(Control::CBnahled)->isChecked());
  EXPECT_FALSE(Get<QCheckBox>(Control::CBrespektovatnazev)->isChecked());
  EXPECT_EQ(Get<QWidget>(Control::Bmake)->palette().color(QPalette::ButtonText),
            QColor(0, 0, 0x80));
  EXPECT_EQ(Get<QWidget>(Control::Bend)->palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
  EXPECT_EQ(Get<QWidget>(Control::Lnadpis)->font().pixelSize(), 40);
  EXPECT_TRUE(Get<QWidget>(Control::Lnadpis)->font().italic());
  EXPECT_EQ(Get<QWidget>(Control::Bmake)->toolTip().toStdString(), Describe(Control::Bmake).hint);
}

// Every control reaches a screen reader with its role and the name a user reads: edits
// by the label beside them, lists by their captions, the others by their own text.
// What is pasted stays whole, past the 32,767 characters a line edit holds by
// default, in the title and the page name; a colour edit keeps its first 6.
TEST_F(Window, EditsHoldWhatIsPastedColoursTheirSix) {
  const QString longText(40000, QLatin1Char('x'));
  for (const Control id : {Control::Etitle, Control::Esoubor, Control::Ebgcolor, Control::Ealink}) {
    auto* edit = Get<QLineEdit>(id);
    edit->selectAll();
    edit->insert(longText);  // as a paste or typing inserts
    EXPECT_EQ(window->Text(id).size(),
              id == Control::Etitle || id == Control::Esoubor ? 40000u : 6u)
        << static_cast<int>(id);
  }
  EXPECT_EQ(form->GatherSettings().title.size(), 40000u);
}

TEST_F(Window, ScreenReaderNamesAndRoles) {
  const struct {
    Control control;
    QAccessible::Role role;
    const char* name;
  } cases[] = {
      {Control::Esoubor, QAccessible::EditableText, "nazev vystupniho souboru:"},
      {Control::Etitle, QAccessible::EditableText, "titulek stranky:"},
      {Control::Ebgcolor, QAccessible::EditableText, "barva pozadi:"},
      {Control::Evlink, QAccessible::EditableText, "barva navstiveneho odkazu:"},
      {Control::Ealink, QAccessible::EditableText, "barva aktivniho odkazu:"},
      {Control::CBrespektovatnazev, QAccessible::CheckBox, "Respektovat zadany nazev souboru"},
      {Control::CBnahled, QAccessible::CheckBox, "Po dokončení otevřít v internetovém prohlížeči"},
      {Control::Bmake, QAccessible::Button, "Vytvoř galerii (L->H)"},
      {Control::Bend, QAccessible::Button, "Konec"},
      {Control::DLBHigh, QAccessible::List, "Adresář s High quality snímky"},
      {Control::DLBLow, QAccessible::List, "Adresář pro dohledání Low quality snímků"},
      {Control::Label1, QAccessible::StaticText, "nazev vystupniho souboru:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Describe(c.control).name);
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(window->widget(c.control));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), c.role);
    EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), c.name);
  }
}

// Tab passes the tab stops in the table's order; Alt+H shows the panel and leaves
// the focus on its button, Alt+S hides it again.
TEST_F(Window, TabOrderAndAccelerators) {
  QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
  ASSERT_TRUE(HeightBecomes(398)) << window->height();  // once the press has shown
  EXPECT_EQ(QApplication::focusWidget(), window->widget(Control::Bmakehl));
  EXPECT_EQ(Get<QAbstractButton>(Control::Bmakehl)->text().toStdString(), "&Skrýt výběr");

  std::vector<std::string> passed;
  for (std::size_t i = 0; i < TabOrder().size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    passed.push_back(QApplication::focusWidget()->objectName().toStdString());
  }
  std::vector<std::string> expected;
  const std::vector<Control>& order = TabOrder();
  for (std::size_t i = 0; i < order.size(); ++i) {
    expected.push_back(Describe(order[(i + 2) % order.size()]).name);  // after Bmakehl
  }
  EXPECT_EQ(passed, expected);

  QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
  ASSERT_TRUE(HeightBecomes(298)) << window->height();
  EXPECT_FALSE(window->widget(Control::DLBLow)->isEnabled());
}

class DirectoryLists : public Window {
 protected:
  void SetUp() override {
    fs::create_directories(temp.path() / "a");
    fs::create_directories(temp.path() / "b");
    Window::SetUp();
    QTest::keyClick(window.get(), Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(HeightBecomes(398)) << window->height();
  }
  DirectoryView* List(Control id) { return window->list(id); }
  // The rows a list shows, as the user reads them.
  std::vector<std::string> Rows(Control id) {
    std::vector<std::string> rows;
    for (int i = 0; i < List(id)->count(); ++i) {
      rows.push_back(List(id)->item(i)->text().toStdString());
    }
    return rows;
  }
  TempFolder temp{true};  // the current directory while the test runs
};

// Both lists start on the current directory, selected, in the second row; the keys
// move the selection and Return opens it; a double-click opens, and the path label
// and the current directory follow.
TEST_F(DirectoryLists, KeysAndDoubleClicksOpenFolders) {
  DirectoryView* low = List(Control::DLBLow);
  const int here = low->list().CurrentIndex();
  EXPECT_EQ(low->currentRow(), here);
  EXPECT_TRUE(testing_support::SameFolder(low->list().Directory(), temp.path()));
  EXPECT_EQ(Rows(Control::DLBLow).back(), "b");
  EXPECT_EQ(low->indexAt(QPoint(5, 1 + kForm.listItemHeight + 2)).row(), here);  // second row
  EXPECT_NE(
      Get<QLabel>(Control::Label11)->text().toStdString().find(temp.path().filename().string()),
      std::string::npos);

  low->setFocus();
  QTest::keyClick(low, Qt::Key_End);
  EXPECT_EQ(low->currentRow(), low->count() - 1);
  QTest::keyClick(low, Qt::Key_Up);
  EXPECT_EQ(low->currentItem()->text().toStdString(), "a");
  QTest::keyClick(low, Qt::Key_Return);
  EXPECT_TRUE(testing_support::SameFolder(os::CurrentDirectory(), temp.path() / "a"));
  EXPECT_TRUE(testing_support::SameFolder(low->list().Directory(), temp.path() / "a"));
  EXPECT_EQ(Get<QLabel>(Control::Label11)
                ->text()
                .toStdString()
                .substr(Get<QLabel>(Control::Label11)->text().toStdString().size() - 2),
            "/a");
  // DLBHigh stays where it was.
  EXPECT_TRUE(testing_support::SameFolder(List(Control::DLBHigh)->list().Directory(), temp.path()));

  DirectoryView* high = List(Control::DLBHigh);
  const int b = high->count() - 1;
  high->scrollToItem(high->item(b));
  const QPoint at = high->visualItemRect(high->item(b)).center();
  QTest::mouseClick(high->viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(testing_support::SameFolder(high->list().Directory(), temp.path()));  // only selects
  QTest::mouseDClick(high->viewport(), Qt::LeftButton, {}, at);
  EXPECT_TRUE(testing_support::SameFolder(high->list().Directory(), temp.path() / "b"));
  EXPECT_TRUE(testing_support::SameFolder(os::CurrentDirectory(), temp.path() / "b"));
}

// A folder gone since it was listed, opened by a double-click or Return, is named in a
// box with the reason; the list stays on its directory and still opens folders.
TEST_F(DirectoryLists, FolderThatCannotBeOpenedIsTold) {
  fs::create_directory(temp.path() / "c");
  window->ShowDirectory(Control::DLBLow, temp.text());
  DirectoryView* low = List(Control::DLBLow);
  const int c = low->count() - 1;
  ASSERT_EQ(low->item(c)->text().toStdString(), "c");
  fs::remove(temp.path() / "c");
  BoxWatcher boxes;
  low->scrollToItem(low->item(c));
  const QPoint at = low->visualItemRect(low->item(c)).center();
  QTest::mouseClick(low->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(low->viewport(), Qt::LeftButton, {}, at);
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].text,
            "Složku „" + temp.text() + "/c“ nelze otevřít: taková složka neexistuje.");
  EXPECT_EQ(low->list().Directory(), temp.text());
  EXPECT_TRUE(testing_support::SameFolder(os::CurrentDirectory(), temp.path()));
  EXPECT_EQ(Rows(Control::DLBLow).back(), "b");  // read anew, on the same directory
  EXPECT_EQ(low->currentRow(), low->list().CurrentIndex());
  low->setFocus();
  QTest::keyClick(low, Qt::Key_End);
  QTest::keyClick(low, Qt::Key_Return);
  EXPECT_TRUE(testing_support::SameFolder(low->list().Directory(), temp.path() / "b"));
  EXPECT_EQ(boxes.seen.size(), 1u);
}

// A name that is not UTF-8 shows with U+FFFD and opens the folder of its real bytes;
// a control character shows as its symbol.
TEST_F(DirectoryLists, NamesShownAsTheyCanBeAndOpenedAsTheyAre) {
  const std::string latin1 = std::string("v") + '\xFD' + "let";  // "výlet" in ISO-8859-1
  fs::create_directory(temp.path() / latin1);
  fs::create_directory(temp.path() / "tab\there");
  window->ShowDirectory(Control::DLBLow, temp.text());
  const std::vector<std::string> rows = Rows(Control::DLBLow);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "v\xEF\xBF\xBDlet"), rows.end());
  EXPECT_NE(std::find(rows.begin(), rows.end(), "tab\xE2\x90\x89here"), rows.end());  // ␉
  DirectoryView* low = List(Control::DLBLow);
  const int row =
      static_cast<int>(std::find(rows.begin(), rows.end(), "v\xEF\xBF\xBDlet") - rows.begin());
  low->open(row);
  EXPECT_EQ(low->list().Directory(), temp.text() + "/" + latin1);
  EXPECT_EQ(os::CurrentDirectory(), temp.text() + "/" + latin1);
}

// A drop is taken whole before anything is shown; then a local folder opens in both
// lists, and what names no local file is told in a message box.
TEST_F(DirectoryLists, DropsOpenLocalFoldersAndTellTheRest) {
  const std::string a = temp.text() + "/a";
  fs::create_directories(temp.path() / "v\xFDlet");
  const struct {
    const char* what;
    std::vector<QUrl> urls;  // none: plain text
    std::string text;
    std::string opens;  // "" when nothing local is named
  } cases[] = {
      {"folder", {QUrl::fromLocalFile(QString::fromStdString(a))}, "", a},
      {"localhost",
       {QUrl(QString::fromStdString("file://localhost" + temp.text() + "/b"))},
       "",
       temp.text() + "/b"},
      {"this computer's host name",
       {QUrl(QString::fromStdString("file://" + os::HostName() + temp.text() + "/b"))},
       "",
       temp.text() + "/b"},
      {"web address", {QUrl("http://example.org/fotky/")}, "", ""},
      {"another host", {QUrl(QString::fromStdString("file://jinde" + a))}, "", ""},
      {"a name not UTF-8",  // "výlet" in ISO-8859-1, percent-encoded as file managers do
       {QUrl::fromEncoded(QByteArray::fromStdString("file://" + temp.text() + "/v%FDlet"))},
       "",
       temp.text() + "/v\xFDlet"},
      {"plain path", {}, a, a},
      {"plain words", {}, "dovolená v Tatrách", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::current_path(temp.path());
    window->ShowDirectory(Control::DLBHigh, temp.text());
    window->ShowDirectory(Control::DLBLow, temp.text());
    QMimeData data;
    if (c.urls.empty()) {
      data.setText(QString::fromStdString(c.text));
    } else {
      data.setUrls(QList<QUrl>(c.urls.begin(), c.urls.end()));
    }
    const QPoint over = window->widget(Control::Etitle)->geometry().center();
    QDropEvent drop(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(window.get())->event(&drop);  // as the window gets it
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the drop has ended first
    BoxWatcher boxes;  // the drop is read once it has ended, then a box may show
    if (c.opens.empty()) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty(); }));
      ASSERT_EQ(boxes.seen.size(), 1u);
      EXPECT_EQ(boxes.seen[0].text, kDropNotLocal);
      EXPECT_EQ(boxes.seen[0].icon, QMessageBox::Critical);  // an error, as on Windows
      EXPECT_TRUE(testing_support::SameFolder(os::CurrentDirectory(), temp.path()));
    } else {
      // Waited for; should it not come, the lines below show what is there instead.
      static_cast<void>(
          QTest::qWaitFor([&] { return window->Directory(Control::DLBHigh) == c.opens; }));
      EXPECT_TRUE(boxes.seen.empty());
      EXPECT_EQ(window->Directory(Control::DLBHigh), c.opens);
      EXPECT_EQ(window->Directory(Control::DLBLow), c.opens);
    }
  }
}

// Children of this process that have ended and wait to be reaped.
int Zombies() {
  int zombies = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    const std::size_t end = line.rfind(')');  // the program's name may hold anything
    if (end == std::string::npos) continue;
    std::istringstream fields(line.substr(end + 1));
    char state = 0;
    long parent = 0;
    fields >> state >> parent;
    zombies += state == 'Z' && parent == static_cast<long>(getpid());
  }
  return zombies;
}

// With "open in the browser" checked, the page opens through xdg-open: when there is
// none, or it fails, the user is told that the page is made, and where. The window
// goes on while xdg-open runs, and no xdg-open is left a zombie.
TEST_F(Window, PageNotOpenedInTheBrowserIsToldAsMade) {
  TempFolder here(true);
  TempFolder tools;
  const std::string oldPath = getenv("PATH");
  const struct {
    const char* script;  // xdg-open's body; nullptr: none on the path
    bool told;
  } cases[] = {{nullptr, true},
               {"until [ -e go ]; do sleep 0.05; done; touch ended; exit 1", true},
               {"until [ -e go ]; do sleep 0.05; done; touch ended; exit 0", false}};
  ASSERT_TRUE(Get<QCheckBox>(Control::CBnahled)->isChecked());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script ? c.script : "no xdg-open");
    fs::remove(tools.path() / "xdg-open");
    if (c.script != nullptr) {
      std::ofstream(tools.path() / "xdg-open") << "#!/bin/sh\n" << c.script << "\n";
      fs::permissions(tools.path() / "xdg-open", fs::perms::owner_all);
    }
    setenv("PATH", (tools.text() + ":/usr/bin:/bin").c_str(), 1);
    BoxWatcher boxes;
    // The click returns while xdg-open still waits for "go": the window is not held.
    QTest::mouseClick(Get<QPushButton>(Control::Bmake), Qt::LeftButton);
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(fs::exists(here.path() / "index.htm"));
    if (c.script != nullptr) {
      EXPECT_FALSE(fs::exists(here.path() / "ended"));
      EXPECT_TRUE(boxes.seen.empty());  // not before xdg-open has ended
      std::ofstream(here.path() / "go").close();
      EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(here.path() / "ended"); }, 3000));
      fs::remove(here.path() / "ended");
      fs::remove(here.path() / "go");
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return Zombies() == 0; }, 3000));
    if (c.told) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.seen.empty(); }, 3000));
      ASSERT_EQ(boxes.seen.size(), 1u);
      EXPECT_EQ(boxes.seen[0].text, "Galerie index.htm vytvorena");
    }
    QTest::qWait(300);  // later checks say nothing more
    EXPECT_EQ(boxes.seen.size(), c.told ? 1u : 0u);
  }
}

// The message box: captioned "Fotoplet", its text, one OK button that Return presses;
// a run's message without an icon, the window's own error with the error icon.
// A message with a path of 5000 characters keeps its reason in view: the path is
// shortened in the middle, and the box fits the screen.
TEST_F(Window, MessageBoxShowsItsReasonWithOneOkButton) {
  BoxWatcher boxes;
  window->ShowMessage("Galerie index.htm vytvorena");
  const std::string path = "/" + std::string(4990, 'd') + "/konec";
  window->ShowError(std::string("Složku „") + path + "“ nelze otevřít: taková složka neexistuje.");
  ASSERT_EQ(boxes.seen.size(), 2u);
  EXPECT_EQ(boxes.seen[0].caption, "Fotoplet");
  EXPECT_EQ(boxes.seen[0].text, "Galerie index.htm vytvorena");
  EXPECT_EQ(boxes.seen[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(boxes.seen[0].buttons, std::vector<std::string>{"OK"});
  EXPECT_TRUE(boxes.seen[0].closedByReturn);
  EXPECT_EQ(boxes.seen[1].caption, "Fotoplet");
  EXPECT_EQ(boxes.seen[1].icon, QMessageBox::Critical);
  EXPECT_EQ(boxes.seen[1].buttons, std::vector<std::string>{"OK"});

  const std::string& text = boxes.seen[1].text;
  EXPECT_EQ(text.substr(0, std::string("Složku").size()), "Složku");
  EXPECT_NE(text.find("…"), std::string::npos);
  const std::string reason = "konec“ nelze otevřít: taková složka neexistuje.";
  std::string joined = text;
  joined.erase(std::remove(joined.begin(), joined.end(), '\n'), joined.end());
  EXPECT_NE(joined.find("„/ddd"), std::string::npos);
  EXPECT_EQ(joined.substr(joined.size() - reason.size()), reason);
  EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 6);
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  EXPECT_LE(boxes.seen[1].size.width(), screen.width());
  EXPECT_LE(boxes.seen[1].size.height(), screen.height());
  EXPECT_TRUE(boxes.seen[1].closedByReturn);
}

// Names in every script draw from a font that has their letters: no character of
// them falls to a font without its glyph (which would draw an empty box), in the
// form's font as the lists, labels, edits and message boxes use it.
TEST(Fonts, EveryScriptDraws) {
  std::string reason;
  ASSERT_TRUE(application::Initialize(false, &reason)) << reason;
  const char* names[] = {
      "výlet Šumava Říp",         // Czech
      "Москва летом",             // Cyrillic
      "Ακρόπολη",                 // Greek
      "رحلة إلى القاهرة",         // Arabic
      "טיול בירושלים",            // Hebrew
      "北京 旅行",                // Chinese
      "日本 旅行 さくら カメラ",  // Japanese
      "výlet 🌴 2024 📷",           // emoji
  };
  for (const FontDef& def : {kDefaultFont, kHeadingFont}) {
    for (const char* name : names) {
      SCOPED_TRACE(name);
      QTextLayout layout(QString::fromUtf8(name), qt::ToQFont(def));
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      int glyphs = 0;
      for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        for (quint32 glyph : run.glyphIndexes()) {
          ++glyphs;
          EXPECT_NE(glyph, 0u) << "a missing glyph in " << font.familyName().toStdString();
        }
      }
      EXPECT_GT(glyphs, 0);
    }
  }
}

// Qt's own texts, such as an edit's context menu, are in the language of the user's
// locale: Czech under a Czech one, English under any other. The tests qt_texts_cs_CZ
// and qt_texts_en_US run this under each, named in FOTOPLET_LOCALE.
TEST_F(Window, QtTextsInTheUsersLanguage) {
  const bool czech = QLocale::system().language() == QLocale::Czech;
  if (const char* locale = std::getenv("FOTOPLET_LOCALE")) {
    ASSERT_EQ(czech, std::string(locale).rfind("cs", 0) == 0) << locale;
  }
  std::unique_ptr<QMenu> menu(Get<QLineEdit>(Control::Etitle)->createStandardContextMenu());
  std::vector<std::string> texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts.push_back(action->text().section('\t', 0, 0).toStdString());
  }
  const std::vector<std::string> expected =
      czech ? std::vector<std::string>{"&Zpět",   "&Znovu", "&Vyjmout",  "&Kopírovat",
                                       "&Vložit", "Smazat", "Vybrat vše"}
            : std::vector<std::string>{"&Undo",  "&Redo",  "Cu&t",      "&Copy",
                                       "&Paste", "Delete", "Select All"};
  EXPECT_EQ(texts, expected);
}

}  // namespace
