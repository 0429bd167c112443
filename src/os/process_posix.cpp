// The Qt window's changes to its process on POSIX systems.
#include "os/process_posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace os {
namespace {

int userError = STDERR_FILENO;  // the user's standard error, elsewhere while it is put aside

}  // namespace

void SetEnvironment(const char* name, const char* value) { setenv(name, value, 1); }

void UnsetEnvironment(const char* name) { unsetenv(name); }

QuietStandardError::QuietStandardError() {
  const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
  const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (saved >= 0 && null >= 0 && dup2(null, STDERR_FILENO) >= 0) {
    userError = saved;
  } else if (saved >= 0) {
    close(saved);
  }
  if (null >= 0) close(null);
}

QuietStandardError::~QuietStandardError() {
  if (userError == STDERR_FILENO) return;
  dup2(userError, STDERR_FILENO);
  close(userError);
  userError = STDERR_FILENO;
}

void WriteToUserError(const std::string& text) {
  const char* rest = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t done = write(userError, rest, left);
    if (done <= 0) return;
    rest += done;
    left -= static_cast<std::size_t>(done);
  }
}

}  // namespace os
