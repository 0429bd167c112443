// Breaking a message into lines that fit a width, as a Windows message box does.
#pragma once

#include <functional>
#include <string>

// `text` (UTF-8, "\n" between lines) with a line break added wherever a line is wider
// than `width` as `measure` counts it: after the last space that fits (the spaces
// there dropped), else after the last path separator ("/" or "\"), else after the
// last whole character that fits, so that a long path breaks too. A character wider
// than `width` has a line of its own.
std::string WrapText(const std::string& text, int width,
                     const std::function<int(const std::string&)>& measure);
