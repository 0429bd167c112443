/*
 * Turns the result of os::EnterFolder into nothing on success or a sentence for the user.
 */
#include "hlavni/open_folder.h"

#include "hlavni/texts.h"
#include "text/sentence.h"
#include "text/utf8.h"

std::optional<std::string> EnterFolderOf(const std::string& path) {
  // Only a file is cut back to its folder; other paths go on unchanged, and EnterFolder judges
  // them.
  const std::string folder = os::KindOf(path) == os::PathKind::Other
                                 ? os::FolderHolding(path, os::kPathSeparator[0])
                                 : path;
  const os::FolderProblem problem = os::EnterFolder(folder);
  if (problem == os::FolderProblem::Entered) return std::nullopt;
  // Names what the user gave, even when the folder holding it was tried.
  return FolderMessage(path, problem);
}

std::string FolderMessage(const std::string& path, os::FolderProblem problem) {
  const char* why = kFolderFailed;  // the sentence for `problem`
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
    // Problems without their own sentence keep kFolderFailed.
    default:
      break;
  }
  return text::Fill(why, {text::ForDisplay(path)});
}
