#include "os/os.h"

namespace os {

void NameList::Clear() {
  bytes_.clear();
  spans_.clear();
}

void NameList::Reserve(std::size_t names, std::size_t bytes) {
  spans_.reserve(names);
  bytes_.reserve(bytes);
}

void NameList::Add(std::string_view name) {
  spans_.push_back({static_cast<uint32_t>(bytes_.size()), static_cast<uint32_t>(name.size())});
  bytes_ += name;
}

std::vector<std::string> NameList::ToVector() const {
  std::vector<std::string> names;
  names.reserve(size());
  for (std::string_view name : *this) names.emplace_back(name);
  return names;
}

std::vector<std::string> ListPlainFiles(const std::string& folder) {
  NameList names;
  ListPlainFiles(folder, names);
  return names.ToVector();
}

}  // namespace os
