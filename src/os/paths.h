// Paths as text: where a path's root ends, the folders below it, and the folder
// that holds a path. The rules are those of the platform whose separator is given
// ('/' for POSIX systems, '\\' for Windows), so that either platform's are tested on
// both; callers pass kPathSeparator[0].
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace os {

// The root of an absolute path, which keeps its separator ("/", "C:\"; with '\' as
// the separator also a share, "\\server\share\", and the long forms "\\?\C:\" and
// "\\?\UNC\server\share\"), and the folders below it, one a piece. Empty pieces
// (doubled or trailing separators) are dropped.
std::pair<std::string, std::vector<std::string>> SplitPath(const std::string& path, char separator);

// The folder that holds `path`: "." for a bare name, the root for a name in it
// ("/", "C:\"), and with '\' as the separator the drive ("C:", its current folder)
// for a name on a drive without a folder ("C:name"). With '\' as the separator '/'
// separates too; doubled separators count as one.
std::string FolderHolding(const std::string& path, char separator);

}  // namespace os
