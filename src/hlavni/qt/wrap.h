// Breaking a message into lines that fit a width, as a Windows message box does.
#pragma once

#include <functional>
#include <string>

// `text` (UTF-8, "\n" between lines) with a line break added wherever a line is wider
// than `width` as `measure` counts it: after the last space that fits (the spaces
// there dropped), else after the last path separator ("/" or "\"), else after the
// last whole character that fits, so that a long path breaks too. A character wider
// than `width` has a line of its own. With `mostLinesOfOne`, a line that would take
// more lines than that is first shortened in the middle (ShortenInTheMiddle).
std::string WrapText(const std::string& text, int width,
                     const std::function<int(const std::string&)>& measure, int mostLinesOfOne = 0);

// `line` (UTF-8, one line) as it fits `width` as `measure` counts it: whole, or its
// beginning and its end with "…" between them, as many whole characters of each as
// fit, so that both the start of a long path and its last name still show.
std::string ShortenInTheMiddle(const std::string& line, int width,
                               const std::function<int(const std::string&)>& measure);
