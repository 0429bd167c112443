#include "hlavni/open_folder.h"

#include "gallery/texts.h"
#include "text/utf8.h"

namespace {

bool IsSeparator(char c) { return c == os::kPathSeparator[0] || c == '/'; }

// Whether `path` begins with a drive and goes on without a separator ("C:name"),
// which names a file in that drive's current folder (Windows only).
bool IsDriveRelative(const std::string& path) {
  const bool windows = os::kPathSeparator[0] == '\\';
  return windows && path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// The folder that holds `path`: "." for a bare name, the root for a name in it,
// the drive ("C:", its current folder) for a name on a drive without a folder.
std::string FolderHolding(const std::string& path) {
  std::size_t end = path.size();
  while (end > 0 && !IsSeparator(path[end - 1])) --end;  // the name
  if (end == 0) return IsDriveRelative(path) ? path.substr(0, 2) : ".";
  std::size_t kept = end;
  while (kept > 1 && IsSeparator(path[kept - 2])) --kept;  // doubled separators
  const std::string folder = path.substr(0, kept);
  // "/" and "C:\" keep their separator; "C:\a\" does not need it.
  if (kept == 1 || (kept == 3 && folder[1] == ':')) return folder;
  return folder.substr(0, kept - 1);
}

// "%XX" as the byte XX; a "%" without two hex digits stays as it is.
std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && text::HexDigitValue(text[i + 1]) >= 0 &&
        text::HexDigitValue(text[i + 2]) >= 0) {
      out += static_cast<char>(text::HexDigitValue(text[i + 1]) * 16 +
                               text::HexDigitValue(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The local path of one line of a drop, or "" when it names none. A host in the
// address is this computer when it is "localhost" or this computer's host name, in
// any letter case, as some file managers write it.
std::string LocalPath(const std::string& line) {
  const std::string scheme = "file:";
  if (line.compare(0, scheme.size(), scheme) == 0) {
    std::string rest = line.substr(scheme.size());
    if (rest.compare(0, 2, "//") == 0) {  // an authority: empty or this machine
      const std::size_t slash = rest.find('/', 2);
      if (slash == std::string::npos) return "";
      const std::string host = text::AsciiUpperCased(rest.substr(2, slash - 2));
      if (!host.empty() && host != "LOCALHOST" && host != text::AsciiUpperCased(os::HostName())) {
        return "";
      }
      rest = rest.substr(slash);
    }
    if (rest.empty() || rest[0] != '/') return "";
    std::string path = PercentDecoded(rest);
#ifdef _WIN32
    if (path.size() >= 3 && path[2] == ':') path = path.substr(1);  // "/C:/..." is "C:/..."
#endif
    return path.find('\0') == std::string::npos ? path : "";
  }
  if (!line.empty() && line[0] == '/') return line;
  return "";
}

}  // namespace

std::optional<std::string> EnterFolderOf(const std::string& path) {
  const std::string folder = os::KindOf(path) == os::PathKind::Other ? FolderHolding(path) : path;
  const os::FolderProblem problem = os::EnterFolder(folder);
  if (problem == os::FolderProblem::Entered) return std::nullopt;
  return FolderMessage(path, problem);
}

std::string FolderMessage(const std::string& path, os::FolderProblem problem) {
  const char* why = kFolderFailed;
  switch (problem) {
    case os::FolderProblem::Missing:
      why = kFolderMissing;
      break;
    case os::FolderProblem::NotAFolder:
      why = kFolderNotAFolder;
      break;
    case os::FolderProblem::Denied:
      why = kFolderDenied;
      break;
    default:
      break;
  }
  return kFolderMessageBefore + text::ForDisplay(path) + kFolderMessageAfter + why;
}

std::optional<std::string> PathOfDroppedText(const std::string& text) {
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;  // a comment of text/uri-list
    const std::string path = LocalPath(line);
    if (!path.empty()) return path;
    return std::nullopt;  // the first item names no local file
  }
  return std::nullopt;
}
