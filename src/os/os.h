// The platform services the gallery and the window use. Every text crossing this
// interface is UTF-8. On POSIX systems a name is the bytes on disk, kept as they
// are even when they are not valid UTF-8, so that every file can still be opened;
// on Windows names are converted from and to UTF-16 here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "os/name_list.h"

namespace os {

// Joins a folder and a name in a path.
extern const char kPathSeparator[];

// Sets up what the whole process needs once, at start-up: a write that fails
// (a file-size limit, a reader gone away) is reported to its caller, never a signal.
void PrepareProcess();

// Names of the plain files in `folder`, in the order the platform lists them;
// folders, hidden and system files are left out. No such folder (or a file under
// its name) lists nothing; false, with nothing listed, when the folder is there but
// cannot be read. The list's room is reused.
bool ListPlainFiles(const std::string& folder, NameList& names);
std::vector<std::string> ListPlainFiles(const std::string& folder);

// Names of the folders in `folder` (a symbolic link to one counts), in the same order;
// hidden folders are left out. Empty when the folder cannot be read.
std::vector<std::string> ListSubfolders(const std::string& folder);

// A page file written whole or not at all, in text mode: each "\n" reaches the disk
// as CR LF. It is written as a new file beside the page and put in the page's
// place by Commit, so that until then the old page stays as it was.
class PageFile {
 public:
  PageFile() = default;
  PageFile(const PageFile&) = delete;
  PageFile& operator=(const PageFile&) = delete;
  ~PageFile();  // a file not committed is discarded

  // Begins a new page for `path`: false when no page can be written there. Only a
  // regular file is replaced: a FIFO, a device, a folder, a file that cannot be
  // written or (on Windows) a reserved name such as "CON" is refused, without
  // blocking. A page that is a symbolic link is written where the link points.
  bool Create(const std::string& path);
  // Writes all of `data`; false when any of it could not be written.
  bool Write(const char* data, std::size_t size);
  // Closes the new file and puts it in place of the page, with the old page's
  // permissions; false, with the new file removed and the old page kept, when any
  // of that fails or nothing was begun.
  bool Commit();
  // Closes and removes the new file; the old page stays.
  void Discard();

 private:
  std::intptr_t handle_ = -1;  // the new file
  std::intptr_t folder_ = -1;  // POSIX: the page's folder, in which the names below lie
  std::string temporary_;      // the new file's name (Windows: its path)
  std::string target_;         // the page's, a link followed to where it points
  std::string text_;           // the last block written, with CR LF; its room is reused
};

// The path under which a file created as `path` is stored: on Windows without the
// dots and spaces that end its last name, which Windows drops ("index.htm." is
// stored as "index.htm"); a long-form path ("\\?\...") and a last name of dots and
// spaces alone stay as they are. Elsewhere `path` itself.
std::string StoredName(const std::string& path);

bool CreateFolder(const std::string& path);
// The absolute path of the current directory; "" when it has none (it was deleted).
std::string CurrentDirectory();
bool ChangeCurrentDirectory(const std::string& path);

// A program started to open a file, still to be watched (POSIX: its process id);
// kNoOpener when nothing is left to watch (Windows: the shell has taken the file).
using Opener = std::intptr_t;
inline constexpr Opener kNoOpener = 0;
// Hands `path` to the user's default program for it, without waiting: the opener
// to watch with CheckOpener, or nothing when it could not be handed over at all
// (no opener program, the shell refused it).
std::optional<Opener> OpenWithDefaultProgram(const std::string& path);
// How an opener is doing. One that has ended is reaped as it is told, so that no
// opener stays a zombie: ask no more about it after that.
enum class OpenerState { Running, Succeeded, Failed };
OpenerState CheckOpener(Opener opener);

// What a path names: nothing that can be reached, a folder, or something else that
// exists (a file, a device).
enum class PathKind { Missing, Folder, Other };
PathKind KindOf(const std::string& path);

// Why a folder could not be made the current directory.
enum class FolderProblem { Entered, Missing, NotAFolder, Denied, Failed };
// Makes `path` the current directory, or says why it cannot; a path of any length.
FolderProblem EnterFolder(const std::string& path);

// Where the program's own texts go on a terminal.
enum class Stream { Output, Error };
// Tells the user who started the program `text` (UTF-8, "\n" a line break) on
// `stream`. On Windows, where a window program has no streams unless it was given
// them, the text goes to the console the program was started from, or when there
// is none to a message box captioned `caption` (with the error icon for
// Stream::Error). The box shows `boxText` in place of `text` when it is given, with
// its tab columns aligned in the box's font (text::AlignTabColumns). False when it
// could not be written.
bool TellUser(Stream stream, const std::string& text, const std::string& caption,
              const std::string& boxText = "");

// The program's arguments after its own name, in UTF-8 (on Windows read from the
// wide command line, so that every name arrives whole, and with the backslash
// that a quoted path's closing quote made into a '"' given back: "D:\Fotky\").
std::vector<std::string> Arguments(int argc, char** argv);

// This computer's name on the network, as gethostname gives it on POSIX systems
// (Windows: its DNS host name); "" when it has none.
std::string HostName();

// Whether the user's language is Czech: the language of the locale's messages on
// POSIX systems, the user's interface language on Windows.
bool UserLanguageIsCzech();

}  // namespace os
