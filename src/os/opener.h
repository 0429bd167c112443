// Opening a document with the user's default program, and watching the opener.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace os {

// A program started to open a file, still to be watched; kNoOpener when nothing is
// left to watch (Windows: the shell has taken the file). On POSIX systems it is a
// file descriptor that becomes readable when the program ends, so that a window's
// event loop sees the end when it happens.
using Opener = std::intptr_t;
inline constexpr Opener kNoOpener = -1;
// Hands `path` to the user's default program for it, without waiting: the opener
// to watch with CheckOpener, or nothing when it could not be handed over at all
// (no opener program, the shell refused it).
std::optional<Opener> OpenWithDefaultProgram(const std::string& path);
// How an opener is doing. One whose end cannot be learnt has not failed. One that
// has ended is reaped as it is told, its descriptor closed, so that no opener stays
// a zombie: ask no more about it after that.
enum class OpenerState { Running, Succeeded, Failed };
OpenerState CheckOpener(Opener opener);

}  // namespace os
