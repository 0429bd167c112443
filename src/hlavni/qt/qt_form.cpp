#include "hlavni/qt/qt_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "hlavni/hlavni.h"
#include "hlavni/pictures.h"
#include "hlavni/qt/directory_view.h"
#include "hlavni/qt/drop.h"
#include "hlavni/qt/message_box.h"
#include "hlavni/qt/style.h"
#include "hlavni/texts.h"
#include "os/os.h"

namespace qt {
namespace {

// A push button as a native one behaves: its accelerator moves the focus to it and
// presses it, and Return presses it while it has the focus.
class PushButton : public QPushButton {
 public:
  PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    // Outside a QDialog a QPushButton ignores Return unless it is made auto-default.
    setAutoDefault(true);
  }

 protected:
  bool event(QEvent* event) override {
    // The focus moves before the base class handles the shortcut, so the click handler already
    // finds it on this button.
    if (event->type() == QEvent::Shortcut) setFocus(Qt::ShortcutFocusReason);
    return QPushButton::event(event);
  }
};

Qt::Alignment ToQtAlign(TextAlign align) {
  switch (align) {
    case TextAlign::Centre:
    case TextAlign::TopCentre:
      return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlign::Right:
      return Qt::AlignRight | Qt::AlignTop;
    case TextAlign::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

// The control's font and colours from its row: text on its background, in every
// state but the disabled one, which keeps the style's greyed look.
void Style(QWidget* widget, const ControlDef& def, QPalette::ColorRole text,
           QPalette::ColorRole ground) {
  widget->setFont(ToQFont(def.font));
  QPalette palette = widget->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, text, ToQColor(def.textColour));
    palette.setColor(group, ground, ToQColor(def.background));
  }
  // Only the ground is set for the disabled state; its text colour stays the style's grey.
  palette.setColor(QPalette::Disabled, ground, ToQColor(def.background));
  widget->setPalette(palette);
}

}  // namespace

QtForm::QtForm() {
  setWindowTitle(QString::fromUtf8(kForm.caption));
  setFixedSize(kForm.clientWidth, kForm.clientHeight);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(kForm.background));
  setPalette(palette);
  setFont(ToQFont(kForm.font));
  setAcceptDrops(true);
  // Where the table puts it, moved in as little as keeps the expanded window, and
  // its caption, inside the screen's work area.
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen != nullptr) {
    const QRect area = screen->availableGeometry();
    // The expanded height counts even if the window is folded later, so unfolding it never pushes
    // it off the work area.
    const int outerHeight = ExpandedLayout.height;
    // With a wanted top of 500, a height of 600 and an area from 0 to 1000, the top becomes 400. A
    // window larger than the area starts at the area's edge, which keeps its caption in reach.
    move(PlaceInside(kForm.left, kForm.clientWidth, area.left(), area.width()),
         PlaceInside(kForm.top, outerHeight, area.top(), area.height()));
  }

  // Path labels exist before their lists.
  for (const ControlDef& def : kControls) {
    // Create looks up a directory list's path label in widgets_. Made in one pass, a list placed
    // before its label would get a null pointer and never show its path.
    if (def.kind != ControlKind::DirectoryList) widgets_[static_cast<int>(def.id)] = Create(def);
  }
  for (const ControlDef& def : kControls) {
    if (def.kind == ControlKind::DirectoryList) widgets_[static_cast<int>(def.id)] = Create(def);
  }
  // Labels name the edit boxes and lists beside them, for a screen reader.
  for (const ControlDef& def : kControls) {
    // This waits until both passes are done, because the label and the control it names must both
    // exist. Controls without a naming label are skipped.
    if (const ControlDef* label = NamingLabel(def.id)) {
      static_cast<QLabel*>(widget(label->id))->setBuddy(widget(def.id));
      widget(def.id)->setAccessibleName(QString::fromStdString(label->text));
    }
  }
  // Tab passes the tab stops in the table's order.
  const std::vector<Control>& order = TabOrder();
  // Each call places one widget after the one before it, so the pairs must be chained in order: A,
  // B, C gives (A, B), then (B, C).
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(widget(order[i - 1]), widget(order[i]));
  }

  const Picture icon = DrawIcon(kForm.iconSize * 2);
  const QImage iconImage(icon.pixels.data(), icon.width, icon.height, icon.width * icon.depth,
                         QImage::Format_RGBA8888);
  // The QImage only borrows icon.pixels, which end with the constructor; copy() gives the pixmap's
  // source pixels of its own.
  setWindowIcon(QPixmap::fromImage(iconImage.copy()));
}

QtForm::~QtForm() = default;

QWidget* QtForm::Create(const ControlDef& def) {
  const Rect& r = def.place;
  QWidget* made = nullptr;
  switch (def.kind) {
    case ControlKind::Label:
    case ControlKind::Memo: {
      auto* label = new QLabel(QString::fromStdString(def.text), this);
      label->setTextFormat(Qt::PlainText);
      label->setAlignment(ToQtAlign(def.align));
      label->setAutoFillBackground(true);  // a new text never lands on the old one
      Style(label, def, QPalette::WindowText, QPalette::Window);
      made = label;
      break;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(QString::fromStdString(def.text), this);
      edit->setFrame(def.framed);
      edit->setTextMargins(0, 0, 0, 0);
      edit->setContentsMargins(0, 0, 0, 0);
      // Without a limit of its own an edit holds all that is typed or pasted, not
      // the 32,767 characters a QLineEdit holds by default.
      edit->setMaxLength(def.maxLength > 0 ? def.maxLength : std::numeric_limits<int>::max());
      edit->setAcceptDrops(false);  // a drop is a folder to open
      Style(edit, def, QPalette::Text, QPalette::Base);
      made = edit;
      break;
    }
    case ControlKind::CheckBox: {
      auto* check = new QCheckBox(QString::fromStdString(def.text), this);
      check->setChecked(def.checked);
      check->setAutoFillBackground(true);
      Style(check, def, QPalette::WindowText, check->backgroundRole());
      made = check;
      break;
    }
    case ControlKind::Button: {
      auto* button = new PushButton(QString::fromStdString(def.text), this);
      Style(button, def, QPalette::ButtonText, QPalette::Button);
      if (def.showHint) button->setToolTip(QString::fromStdString(def.hint));
      const Control id = def.id;
      connect(button, &QPushButton::clicked, this, [this, id] {
        if (form_ != nullptr) form_->Click(id);
      });
      made = button;
      break;
    }
    case ControlKind::Picture: {
      auto* picture = new QLabel(this);
      // Drawn for the screen's pixels, so that it stays as smooth as at 96 DPI.
      const qreal ratio = devicePixelRatioF();
      const Picture image = DrawImage1(Scale(ratio));
      QImage shown(image.pixels.data(), image.width, image.height, image.width * image.depth,
                   QImage::Format_RGB888);
      QPixmap pixmap = QPixmap::fromImage(shown.copy());
      pixmap.setDevicePixelRatio(ratio);
      picture->setPixmap(pixmap);
      picture->setAccessibleName(QString::fromUtf8(def.name));
      made = picture;
      break;
    }
    case ControlKind::Line: {
      auto* line = new QFrame(this);
      line->setAutoFillBackground(true);
      QPalette palette = line->palette();
      palette.setColor(QPalette::Window, ToQColor(def.background));
      line->setPalette(palette);
      made = line;
      break;
    }
    case ControlKind::DirectoryList: {
      auto* label = static_cast<QLabel*>(widget(PathLabelOf(def.id)));
      auto* list = new DirectoryView(this, os::CurrentDirectory(), label);
      list->set_teller([this](const std::string& message) { ShowError(message); });
      Style(list, def, QPalette::Text, QPalette::Base);
      QPalette palette = list->palette();
      for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, ToQColor(kNavy));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
      }
      list->setPalette(palette);
      made = list;
      break;
    }
  }
  made->setObjectName(QString::fromUtf8(def.name));
  made->setGeometry(r.left, r.top, r.width, r.height);
  made->setFocusPolicy(def.tabOrder == kNoTabStop ? Qt::NoFocus : Qt::StrongFocus);
  return made;
}

DirectoryView* QtForm::list(Control id) const { return static_cast<DirectoryView*>(widget(id)); }

void QtForm::Show() {
  show();
  const std::vector<Control>& order = TabOrder();
  if (!order.empty()) widget(order.front())->setFocus(Qt::OtherFocusReason);
}

void QtForm::RunMessageLoop() { QApplication::exec(); }

// height() leaves out the window frame, so the designed frame height is added here and taken off
// in SetHeight. With a frameHeight of 30, SetHeight(430) makes the inside 400 and Height() gives
// 430 again.
int QtForm::Height() const { return height() + kForm.frameHeight; }

void QtForm::SetHeight(int height) { setFixedHeight(height - kForm.frameHeight); }

// isVisible() would be false for every control while the window itself is not shown; isHidden()
// tells the control's own state.
bool QtForm::Visible(Control id) const { return !widget(id)->isHidden(); }

void QtForm::SetVisible(Control id, bool visible) { widget(id)->setVisible(visible); }

bool QtForm::Enabled(Control id) const { return widget(id)->isEnabled(); }

void QtForm::SetEnabled(Control id, bool enabled) { widget(id)->setEnabled(enabled); }

void QtForm::SetCaption(Control id, const std::string& caption) {
  // QAbstractButton is the common base of the push buttons and check boxes; labels and edit boxes
  // must not be passed here.
  static_cast<QAbstractButton*>(widget(id))->setText(QString::fromStdString(caption));
}

void QtForm::SetShowHint(Control id, bool show) {
  widget(id)->setToolTip(show ? QString::fromStdString(Describe(id).hint) : QString());
}

std::string QtForm::Text(Control id) const {
  return static_cast<const QLineEdit*>(widget(id))->text().toStdString();
}

bool QtForm::Checked(Control id) const {
  return static_cast<const QCheckBox*>(widget(id))->isChecked();
}

// This is the full directory from the list's data, not the shortened text in the path label.
std::string QtForm::Directory(Control id) const { return list(id)->list().Directory(); }

void QtForm::ShowDirectory(Control id, const std::string& directory) {
  list(id)->show_directory(directory);
}

// Returns once the box is closed. The box runs an event loop of its own, so a pending
// CheckOpenersIn timer can call the form in the meantime.
void QtForm::ShowMessage(const std::string& text) { ShowMessageBox(text, this); }

void QtForm::ShowError(const std::string& text) {
  ShowMessageBox(text, this, QMessageBox::Critical);
}

// The descriptor is let go by the notifier before TFhlavni closes it.
void QtForm::WatchOpener(os::Opener opener) {
  auto* notifier = new QSocketNotifier(static_cast<qintptr>(opener), QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [this, notifier, opener] {
    notifier->setEnabled(false);
    notifier->deleteLater();
    if (form_ != nullptr) form_->OpenerEnded(opener);
  });
}

void QtForm::Close() { close(); }

void QtForm::dragEnterEvent(QDragEnterEvent* event) {
  // Any address or text is accepted at this point; whether it names something local is decided at
  // the drop, so that the form can answer a drop that does not.
  if (event->mimeData()->hasUrls() || event->mimeData()->hasText()) event->acceptProposedAction();
}

void QtForm::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

// The drop ends here, at once, so that the file manager's drag is over before a
// message box can show; what was dropped is handled right after.
void QtForm::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  // The path is worked out now because the mime data is valid only during the event; the lambda
  // keeps a copy. The timer of 0 ms runs it once control is back in the event loop.
  const std::optional<std::string> path = LocalPathOfDrop(*event->mimeData());
  QTimer::singleShot(0, this, [this, path] { Dropped(path); });
}

void QtForm::Dropped(const std::optional<std::string>& path) {
  if (form_ == nullptr) return;
  if (path) {
    form_->FolderDropped(*path);
  } else {
    form_->NothingLocalDropped();
  }
}

}  // namespace qt
