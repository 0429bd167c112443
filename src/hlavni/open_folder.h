// Opening a folder the user names outside the directory lists: on the command line
// or by dropping it (or a file in it) on the window.
#pragma once

#include <optional>
#include <string>

#include "os/os.h"

// Makes the folder `path` names the current directory: `path` itself, or for an
// existing file (anything but a folder) the folder that holds it. Nothing is created.
// When the folder cannot be entered, the current directory stays and the result is
// the message that says so, in Czech (one line, naming `path`).
std::optional<std::string> EnterFolderOf(const std::string& path);

// The message for a folder that could not be opened for `problem`, however it was
// named: on the command line, by a drop, or in a directory list.
std::string FolderMessage(const std::string& path, os::FolderProblem problem);

// The path of the first file in a drop: a text/uri-list ("file:" addresses, one a
// line, percent-encoded, with no host, "localhost" or this computer's host name) or
// plain absolute paths, as file managers give them. Every
// decoded byte is kept, as the name on disk holds it. Nothing for a drop that names
// no local file.
std::optional<std::string> PathOfDroppedText(const std::string& text);
