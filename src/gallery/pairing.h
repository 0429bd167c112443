// The pairing rule: which picture of the other folder is a picture's partner.
// A picture is a file whose name ends in ".jpg", letter case ignored. A run walks
// one folder and looks for each picture's partner in the other:
//  1. The low-to-high run first takes the thumbnail's own photo: the picture whose
//     whole name is the thumbnail's, byte for byte, or else the first, in listing
//     order, whose whole name is the thumbnail's but for letter case.
//  2. Otherwise (and always in the high-to-low run) the partner is the first
//     picture, in listing order, whose name begins with the picture's first 11
//     characters (all of a shorter name) and has at least those and the ending,
//     letter case ignored.
// FindPartner applies both; the entry made of a picture and its partner is
// gallery/page_entry.h's. Characters are code points of a UTF-8 name (an invalid
// byte counts as one).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace os {
class NameList;
}
class PartnerIndex;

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
// Whether `candidate` is a picture that can partner `name` by rule 2: it begins with
// NamePrefix(name) and has at least that many characters before its ending.
// The beginning is taken as it stands: a '*' or '?' in it is an ordinary character.
bool IsPartner(std::string_view name, std::string_view candidate);

// Which rules a run looks for partners by.
enum class PartnerRule {
  kOwnNameFirst,  // rule 1, then rule 2: the low-to-high run
  kPrefixOnly,    // rule 2 alone: the high-to-low run
};
// The partner of `picture` among `partners`' pictures by `rule`, or "" when there is
// none; the name found lives as long as the index.
std::string_view FindPartner(PartnerIndex& partners, std::string_view picture, PartnerRule rule);
