// Text laid out in columns by tabs, for a box that expands tabs to fixed stops in a
// proportional font (a Windows message box).
#pragma once

#include <functional>
#include <string>

namespace text {

// `text` (UTF-8, "\n" between lines) with the tab columns of each table aligned: lines
// that hold a tab, one after another, form a table, and each one's first tab is made
// as many tabs as bring its text after it to the same stop as the other rows': the
// first stop at least `gap` past the widest text before a tab, so that the columns
// never touch. Stops stand every `tabWidth`, as `measure` counts widths; a tab goes to
// the next stop past where the text ends.
std::string AlignTabColumns(const std::string& text, int tabWidth, int gap,
                            const std::function<int(const std::string&)>& measure);

}  // namespace text
