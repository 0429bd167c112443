// Pairing a picture with its partner by the beginning of their file names.
// Character positions count from 1; a character is a code point of a UTF-8 name
// (an invalid byte counts as one); names are bare file names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PageEntry;

// The first 11 characters of `name`, or all of it when shorter.
std::string NamePrefix(const std::string& name);
// NamePrefix(name) + "*.jpg": the pattern a partner's name must match.
std::string PrefixPattern(const std::string& name);
// `partner` from position `start` up to its length minus 4 (its ".jpg" left out);
// empty when it is shorter than start + 4 characters.
std::string DescriptionSuffix(const std::string& partner, size_t start);

// Whether `candidate` matches PrefixPattern(name), the beginning of `name` taken
// as it stands (a '*' in it is an ordinary character).
bool MatchesPrefixPattern(const std::string& name, const std::string& candidate);

// Whether `name` matches `pattern`, in which '*' stands for any run of characters.
bool WildcardMatch(const std::string& pattern, const std::string& name);

// The plain files of `folder` whose names match `pattern`, in listing order.
std::vector<std::string> DirectorySearch(const std::string& folder, const std::string& pattern);

// A partner folder read once: Find(name) returns the first of its pictures, in
// listing order, that MatchesPrefixPattern(name, ...), or "" when there is none.
class PartnerIndex {
 public:
  explicit PartnerIndex(const std::string& folder);
  const std::string& Find(const std::string& name);

 private:
  using Slots = std::vector<uint32_t>;
  const Slots& PrefixesOfLength(size_t length);

  std::vector<std::string> names_;  // the folder's pictures, in listing order
  std::vector<uint32_t> counts_;    // the number of characters of each
  std::vector<Slots> byLength_;     // per prefix length, built when first asked
};

// Fills `entry` for a thumbnail `low` whose partner in the high folder is `high` ("" if
// none). A run passes one entry for all its pictures, so its strings keep their room.
void PairLowHigh(const std::string& low, const std::string& high, PageEntry& entry);
// Fills `entry` for a photo `high` whose thumbnail found in the low folder is `low` ("" if none).
void PairHighLow(const std::string& high, const std::string& low, PageEntry& entry);
