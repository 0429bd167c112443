// Paths as text, by the rules of either platform.
#include "os/paths.h"

#include "text/utf8.h"

namespace os {
namespace {

// Where the piece of `path` that begins at `from` ends: past its separator, or at
// the end of the path.
std::size_t PieceEnd(const std::string& path, std::size_t from, char separator) {
  const std::size_t end = path.find(separator, from);
  return end == std::string::npos ? path.size() : end + 1;
}

}  // namespace

std::pair<std::string, std::vector<std::string>> SplitPath(const std::string& path,
                                                           char separator) {
  // "/" or "C:\"; on Windows also a share, "\\server\share\", and the long forms
  // "\\?\C:\" and "\\?\UNC\server\share\" (or "\\.\" for "\\?\").
  std::size_t rootEnd = PieceEnd(path, 0, separator);
  const bool share = separator == '\\' && path.compare(0, 2, R"(\\)") == 0;
  if (share) {
    const bool longForm = path.size() >= 4 && (path[2] == '?' || path[2] == '.') && path[3] == '\\';
    const std::string unc = longForm ? text::AsciiUpperCased(path.substr(4, 4)) : "";
    if (!longForm) {
      rootEnd = PieceEnd(path, PieceEnd(path, 2, separator), separator);
    } else if (unc == R"(UNC\)") {
      rootEnd = PieceEnd(path, PieceEnd(path, 8, separator), separator);
    } else {
      rootEnd = PieceEnd(path, 4, separator);
    }
  }
  std::string root = path.substr(0, rootEnd);
  if (share && root.back() != separator) root += separator;  // a share's root ends with it
  std::vector<std::string> folders;
  for (std::size_t at = rootEnd; at < path.size();) {
    std::size_t next = path.find(separator, at);
    if (next == std::string::npos) next = path.size();
    if (next > at) folders.push_back(path.substr(at, next - at));
    at = next + 1;
  }
  return {root, folders};
}

std::string FolderHolding(const std::string& path, char separator) {
  const bool windows = separator == '\\';
  const auto isSeparator = [&](char c) { return c == separator || c == '/'; };
  // "C:name" names a file in that drive's current folder.
  const bool driveRelative =
      windows && path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  std::size_t end = path.size();
  while (end > 0 && !isSeparator(path[end - 1])) --end;  // the name
  if (end == 0) return driveRelative ? path.substr(0, 2) : ".";
  std::size_t kept = end;
  while (kept > 1 && isSeparator(path[kept - 2])) --kept;  // doubled separators
  const std::string folder = path.substr(0, kept);
  // "/" and "C:\" keep their separator; "C:\a\" does not need it.
  if (kept == 1 || (kept == 3 && folder[1] == ':')) return folder;
  return folder.substr(0, kept - 1);
}

}  // namespace os
