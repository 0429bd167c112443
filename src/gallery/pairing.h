// Pairing a picture with its partner by the beginning of their file names.
// Character positions count from 1; a character is a code point of a UTF-8 name
// (an invalid byte counts as one); names are bare file names.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "os/os.h"

struct PageEntry;

// The first 11 characters of `name`, or all of it when shorter.
std::string NamePrefix(std::string_view name);
// NamePrefix(name) + "*.jpg": the pattern a partner's name must match.
std::string PrefixPattern(std::string_view name);
// `partner` from position `start` up to its length minus 4 (its ".jpg" left out);
// empty when it is shorter than start + 4 characters.
std::string DescriptionSuffix(std::string_view partner, size_t start);

// Whether `candidate` matches PrefixPattern(name), the beginning of `name` taken
// as it stands (a '*' in it is an ordinary character).
bool MatchesPrefixPattern(std::string_view name, std::string_view candidate);

// Whether `name` matches `pattern`, in which '*' stands for any run of characters.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// The plain files of `folder` whose names match `pattern`, in listing order.
std::vector<std::string> DirectorySearch(const std::string& folder, const std::string& pattern);
// The same into `found`, whose room is reused: a run's names stay in one block.
// False when the folder is there but cannot be read (see os::ListPlainFiles).
bool DirectorySearch(const std::string& folder, std::string_view pattern, os::NameList& found);

// A partner folder read once: Find(name) returns the first of its pictures, in
// listing order, that MatchesPrefixPattern(name, ...), or "" when there is none;
// the name found lives as long as the index.
class PartnerIndex {
 public:
  explicit PartnerIndex(const std::string& folder);
  std::string_view Find(std::string_view name);
  // Whether the pictures are listed in the order of their prefixes, so that names
  // asked in the same order are found by walking the list once.
  bool InPrefixOrder() const { return inOrder_; }

 private:
  using Slots = std::vector<uint32_t>;
  const Slots& PrefixesOfLength(size_t length);
  bool FindByCursor(std::string_view prefix, size_t length, std::string_view& found);

  // Pictures of a prefix looked at by the cursor before the table is asked.
  static constexpr size_t kCursorSteps = 8;

  os::NameList names_;           // the folder's pictures, in listing order
  bool inOrder_ = true;          // whether names_ is in the order of their prefixes
  size_t cursor_ = 0;            // where the last name's prefix group begins, or would
  std::vector<Slots> byLength_;  // per prefix length, built when first asked
};

// Fills `entry` for a thumbnail `low` whose partner in the high folder is `high` ("" if
// none). A run passes one entry for all its pictures, so its strings keep their room.
void PairLowHigh(std::string_view low, std::string_view high, PageEntry& entry);
// Fills `entry` for a photo `high` whose thumbnail found in the low folder is `low` ("" if none).
void PairHighLow(std::string_view high, std::string_view low, PageEntry& entry);
