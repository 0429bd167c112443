// Text mode for both platforms' page files.
#pragma once

#include <cstddef>
#include <string>

namespace os {

// `data` with each "\n" made CR LF, as a text-mode file stores it.
std::string WithCrLf(const char* data, std::size_t size);

}  // namespace os
