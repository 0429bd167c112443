// UTF-8, the program's text, to and from UTF-16, the text of the Windows "...W"
// functions. Windows names may hold a lone surrogate; such a unit is carried in
// UTF-8 as its own three-byte form (which the program reads as three invalid
// bytes, shown as U+FFFD), so that the name converts back to itself and opens.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace os {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The arguments of a Windows command line after the program's name, split as the C
// run-time splits them, in UTF-8 (see Arguments in session.h).
std::vector<std::string> SplitCommandLine(const std::wstring& commandLine);

}  // namespace os
