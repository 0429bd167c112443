// A picture's entry on the page, made from the picture and the partner the pairing
// rule found for it (gallery/pairing.h): which name is linked, which is shown, and
// the alt text, the walked picture's name followed by a description taken from its
// partner's name. Characters are code points of a UTF-8 name (an invalid byte
// counts as one) and positions count from 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One picture on the page: linked to `high` when that is not empty. The names are
// views of the run's lists; `alt` is one of them, or `joined` when a description
// follows the name, so an entry is filled in place and not copied.
struct PageEntry {
  std::string_view high;
  std::string_view low;
  std::string_view alt;
  std::string joined = {};  // room for an alt text made of a name and a description
};

// `partner` from position `start` up to its length minus 4 (its ".jpg" left out);
// empty when it is shorter than start + 4 characters.
std::string DescriptionSuffix(std::string_view partner, std::size_t start);

// Fills `entry` for a thumbnail `low` whose partner in the high folder is `high` ("" if
// none). A run passes one entry for all its pictures, so its strings keep their room.
void PairLowHigh(std::string_view low, std::string_view high, PageEntry& entry);
// Fills `entry` for a photo `high` whose thumbnail found in the low folder is `low` ("" if none).
void PairHighLow(std::string_view high, std::string_view low, PageEntry& entry);
