// A sentence with places for values: a message written whole in each language, its
// values put in where it says "%s".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace text {

// `sentence` with each "%s" in turn replaced by the next of `values`; a "%s" with no
// value left stays as it is, and values beyond the places are left out.
std::string Fill(std::string_view sentence, std::initializer_list<std::string_view> values);

}  // namespace text
