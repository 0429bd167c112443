/*
 * Empties, pre-sizes and copies out the list, handling the bytes and the spans into them together.
 */
#include "os/name_list.h"

namespace os {

void NameList::Clear() {
  bytes_.clear();
  spans_.clear();
}

void NameList::Reserve(std::size_t names, std::size_t bytes) {
  spans_.reserve(names);
  bytes_.reserve(bytes);
}

std::vector<std::string> NameList::ToVector() const {
  std::vector<std::string> names;
  names.reserve(size());
  // Each view is copied, so the strings outlive the list's block.
  for (std::string_view name : *this) names.emplace_back(name);
  return names;
}

}  // namespace os
