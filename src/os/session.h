// The program's session with its user: what the process sets up at start-up, its
// arguments, its texts on a terminal or in a box, the computer's name and the
// user's language.
#pragma once

#include <string>
#include <vector>

namespace os {

// Sets up what the whole process needs once, at start-up: a write that fails
// (a file-size limit, a reader gone away) is reported to its caller, never a signal;
// the end of a program this one starts can be told, whatever the launcher ignored.
void PrepareProcess();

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
