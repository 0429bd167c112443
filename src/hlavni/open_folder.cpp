#include "hlavni/open_folder.h"

#include "hlavni/texts.h"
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
