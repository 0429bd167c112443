// A partner folder's pictures read once, so that FindPartner (gallery/pairing.h)
// finds each picture's partner in it without a search of the folder per picture:
// the index answers the two look-ups the pairing rule is made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "os/name_list.h"

// Find(name) returns the first picture, in listing order, that IsPartner(name, ...),
// or "" when there is none; the name found lives as long as the index.
class PartnerIndex {
 public:
  // The pictures of `folder`; none when it is not there or cannot be read.
  explicit PartnerIndex(const std::string& folder);
  // The pictures given, in listing order (as a system lists a folder).
  explicit PartnerIndex(os::NameList pictures);

  std::string_view Find(std::string_view name);  // the pairing rule's rule 2
  // The pairing rule's rule 1: the picture whose whole name is `name` byte for byte; when there is
  // none, the first picture, in listing order, whose whole name is `name` but for letter case; ""
  // when there is neither. The name found lives as long as the index.
  std::string_view FindSame(std::string_view name);
  // False when the folder was there but could not be read.
  bool FolderRead() const { return read_; }
  // Whether the pictures are listed in the order of their prefixes, so that names
  // asked in the same order are found by walking the list once.
  bool InPrefixOrder() const { return inOrder_; }

 private:
  using Slots = std::vector<uint32_t>;
  void CheckOrder();
  const Slots& PrefixesOfLength(std::size_t chars);
  void Fill(Slots& slots, std::size_t chars, std::size_t minimum);
  std::string_view Lookup(const Slots& slots, std::string_view key, std::size_t chars) const;
  bool FindByCursor(std::string_view prefix, std::size_t chars, std::string_view& found);
  bool FindSameByCursor(std::string_view name, std::string_view& found);
  std::string_view ExactTwin(std::string_view name, bool byCursor);

  // Pictures of a prefix looked at by the cursor before the table is asked.
  static constexpr std::size_t kCursorSteps = 8;

  os::NameList names_;           // the folder's pictures, in listing order
  bool read_ = true;             // whether the folder could be read
  bool inOrder_ = true;          // whether names_ is in the order of their prefixes
  std::size_t cursor_ = 0;       // where the last name's prefix group begins, or would
  std::vector<Slots> byLength_;  // per prefix length, built when first asked
  Slots wholeNames_;             // by the whole name, built when first asked
  // Whether names_ is in the order of the whole names, and where the whole-name
  // cursor stands.
  bool wholeInOrder_ = true;
  std::size_t sameCursor_ = 0;
  // The pictures that are not the first of their whole name but for letter case,
  // in byte order; found when first needed.
  std::vector<std::string_view> twins_;
  bool twinsFound_ = false;
};
