// The session on POSIX systems: signals, the terminal, the arguments, the host
// name and the locale.
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "os/session.h"

namespace os {

void PrepareProcess() {
  // A launcher that ignores SIGCHLD would have the system reap the opener before
  // its end can be told.
  signal(SIGCHLD, SIG_DFL);
  signal(SIGXFSZ, SIG_IGN);  // past a file-size limit, write() fails with EFBIG
  signal(SIGPIPE, SIG_IGN);  // a reader gone away: write() fails with EPIPE
}

std::string HostName() {
  char name[HOST_NAME_MAX + 1] = {};
  if (gethostname(name, sizeof name - 1) != 0) return std::string();
  return name;
}

bool TellUser(Stream stream, const std::string& text, const std::string&, const std::string&) {
  std::FILE* const out = stream == Stream::Error ? stderr : stdout;
  std::fputs(text.c_str(), out);
  return std::fflush(out) == 0 && !std::ferror(out);
}

std::vector<std::string> Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty names the
// messages' locale, as setlocale() reads them; Czech is "cs" alone or followed by
// a territory, a code set or a modifier ("cs_CZ.UTF-8"), not a longer code ("csb").
bool UserLanguageIsCzech() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string_view locale(value);
    return locale.substr(0, 2) == "cs" &&
           (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '@');
  }
  return false;
}

}  // namespace os
