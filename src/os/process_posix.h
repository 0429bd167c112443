// What the Qt window changes in its own process on POSIX systems, so that the
// window's code calls no POSIX function: environment variables, and standard error
// put aside while Qt connects to the display.
#pragma once

#include <string>

namespace os {

// Sets the environment variable `name` to `value`, replacing what it held.
void SetEnvironment(const char* name, const char* value);
// Removes the environment variable `name`.
void UnsetEnvironment(const char* name);

// Standard error sent to /dev/null for as long as the object lives, so that what
// libraries write there goes nowhere; the user's is kept for WriteToUserError. One
// at a time.
class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;
};

// Writes `text` to the user's standard error, also while a QuietStandardError lives
// (from a message handler, say).
void WriteToUserError(const std::string& text);

}  // namespace os
