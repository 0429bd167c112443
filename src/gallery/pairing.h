// The pairing rule. A picture is a file whose name ends in ".jpg", letter case
// ignored. A picture's partner in the other folder is the first picture, in
// listing order, whose name begins with the picture's first 11 characters (all of
// a shorter name) and has at least those and the ending, letter case ignored. The
// page shows the walked picture's name, then a description taken from its
// partner's name. Characters are code points of a UTF-8 name (an invalid byte
// counts as one) and positions count from 1.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace os {
class NameList;
}
struct PageEntry;

inline constexpr std::string_view kPictureEnding = ".jpg";
inline constexpr std::size_t kPrefixLength = 11;

// Whether `name` ends in kPictureEnding, letter case ignored.
bool IsPicture(std::string_view name);
// The pictures among the plain files of `folder`, in listing order; the list's
// room is reused. False when the folder is there but cannot be read (see
// os::ListPlainFiles).
bool ListPictures(const std::string& folder, os::NameList& pictures);

// The first kPrefixLength characters of `name`, or all of it when shorter.
std::string_view NamePrefix(std::string_view name);
// Whether `candidate` is a picture that can partner `name`: it begins with
// NamePrefix(name) and has at least that many characters before its ending.
// The beginning is taken as it stands: a '*' or '?' in it is an ordinary character.
bool IsPartner(std::string_view name, std::string_view candidate);

// `partner` from position `start` up to its length minus 4 (its ".jpg" left out);
// empty when it is shorter than start + 4 characters.
std::string DescriptionSuffix(std::string_view partner, std::size_t start);

// Fills `entry` for a thumbnail `low` whose partner in the high folder is `high` ("" if
// none). A run passes one entry for all its pictures, so its strings keep their room.
void PairLowHigh(std::string_view low, std::string_view high, PageEntry& entry);
// Fills `entry` for a photo `high` whose thumbnail found in the low folder is `low` ("" if none).
void PairHighLow(std::string_view high, std::string_view low, PageEntry& entry);
