// The order in which a folder's names are listed: the order NTFS keeps, by the
// names' upper-cased code points (an invalid byte after every code point), a name
// that ends first before a longer one. Windows lists a folder so itself; on POSIX
// systems the listing is put in that order here.
#pragma once

#include <cstddef>
#include <string_view>

#include "os/name_list.h"

namespace os {

// How the first `chars` characters of `a` and `b` (all of a shorter one) compare in
// listing order: -1, 0 or 1; 0 when they are the same but for letter case.
int CompareInListingOrder(std::string_view a, std::string_view b, std::size_t chars);

// Puts the names in listing order; names equal but for letter case (possible on
// POSIX systems, not on NTFS) keep a fixed order by their bytes.
void PutInListingOrder(NameList& names);

}  // namespace os
