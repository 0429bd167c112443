// The general wildcard search, the reference that the pairing rule and the partner
// index are checked against, and the benchmark's one-search-per-picture baseline.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether `name` matches `pattern`, in which '*' stands for any run of characters.
bool WildcardMatch(std::string_view pattern, std::string_view name);

// NamePrefix(name) + "*.jpg": what a partner's name matches when the name's
// beginning holds no '*'.
std::string PrefixPattern(std::string_view name);

// The plain files of `folder` whose names match `pattern`, in listing order.
std::vector<std::string> DirectorySearch(const std::string& folder, const std::string& pattern);
