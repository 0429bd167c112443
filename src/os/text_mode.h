// Text mode: the CR LF line ends of both platforms' page files and of Win32's
// multi-line edit controls.
#pragma once

#include <cstddef>
#include <string>

namespace os {

// `data` with each "\n" made CR LF, as a text-mode file stores it.
std::string WithCrLf(const char* data, std::size_t size);
// The same into `text`, whose room is reused.
void WithCrLf(const char* data, std::size_t size, std::string& text);

}  // namespace os
