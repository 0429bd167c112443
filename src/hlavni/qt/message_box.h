// The program's message box on Linux.
#pragma once

#include <QMessageBox>
#include <QWidget>
#include <string>

namespace qt {

// `text` as the box shows it: lines broken to fit the box, and a line that would
// take more than a few lines (a very long path) shortened in the middle, so that
// the reason after it always shows.
std::string MessageLines(const std::string& text);

// Shows `text` (UTF-8) in a modal box over `owner` (or the screen) with one "OK"
// button, which Return presses, and the application title as caption; returns when
// it is closed. `icon`: Critical for an error, NoIcon for a run's message.
void ShowMessageBox(const std::string& text, QWidget* owner,
                    QMessageBox::Icon icon = QMessageBox::NoIcon);

}  // namespace qt
