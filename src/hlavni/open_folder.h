// Opening a folder the user names outside the directory lists: on the command line
// or by dropping it (or a file in it) on the window (each back end reads its drops).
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
