#include "gallery/pairing.h"

#include "gallery/partner_index.h"
#include "os/listing_order.h"
#include "os/os.h"
#include "text/utf8.h"

namespace {

// Whether the first `chars` characters of `a` and `b` are the same but for letter case.
bool SameChars(std::string_view a, std::string_view b, std::size_t chars) {
  return os::CompareInListingOrder(a, b, chars) == 0;
}

// Whether `name` ends in kPictureEnding after at least `before` characters. When its
// last bytes are ASCII they are its last characters, and a name that has fewer
// bytes than characters wanted has fewer characters too.
bool EndsInPicture(std::string_view name, std::size_t before) {
  const std::size_t ending = kPictureEnding.size();
  if (name.size() < before + ending) return false;
  std::string_view last = name.substr(name.size() - ending);
  if (!text::IsAscii(last)) {
    const std::size_t count = text::CharCount(name);
    if (count < before + ending) return false;
    last = name.substr(text::BytesOfChars(name, count - ending));
  } else if (before > 0 && text::CharCount(name) < before + ending) {
    return false;
  }
  return SameChars(last, kPictureEnding, ending);
}

}  // namespace

bool IsPicture(std::string_view name) { return EndsInPicture(name, 0); }

bool ListPictures(const std::string& folder, os::NameList& pictures) {
  const bool read = os::ListPlainFiles(folder, pictures);
  pictures.Filter(IsPicture);
  return read;
}

std::string_view NamePrefix(std::string_view name) {
  return name.substr(0, text::BytesOfChars(name, kPrefixLength));
}

bool IsPartner(std::string_view name, std::string_view candidate) {
  const std::string_view prefix = NamePrefix(name);
  const std::size_t chars = text::CharCount(prefix);
  return EndsInPicture(candidate, chars) && SameChars(candidate, prefix, chars);
}

std::string_view FindPartner(PartnerIndex& partners, std::string_view picture, PartnerRule rule) {
  if (rule == PartnerRule::kOwnNameFirst) {
    const std::string_view own = partners.FindSame(picture);
    if (!own.empty()) return own;
  }
  return partners.Find(picture);
}
