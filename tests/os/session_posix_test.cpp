// The session on POSIX systems: the user's language from the locale's variables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "os/os.h"

namespace {

// The messages' locale decides: LC_ALL over LC_MESSAGES over LANG, the first that is
// set and not empty; only "cs", alone or before "_", "." or "@", is Czech.
TEST(PosixLanguage, CzechAsTheMessagesLocaleSays) {
  const char* variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved;
  for (const char* variable : variables) {
    const char* value = getenv(variable);
    saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
  }
  const char* unset = nullptr;
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    bool czech;
  } cases[] = {
      {unset, unset, "cs_CZ.UTF-8", true},
      {unset, unset, "cs_CZ", true},
      {unset, unset, "cs", true},
      {unset, unset, "cs_CZ.ISO-8859-2@euro", true},
      {unset, unset, "cs.UTF-8", true},
      {unset, unset, "en_US.UTF-8", false},
      {unset, unset, "C", false},
      {unset, unset, "C.UTF-8", false},
      {unset, unset, "POSIX", false},
      {unset, unset, "csb_PL.UTF-8", false},  // Kashubian
      {unset, unset, "sk_SK.UTF-8", false},
      {unset, unset, "CS_CZ.UTF-8", false},  // locale names are case-sensitive
      {unset, unset, unset, false},
      {unset, unset, "", false},
      {unset, "cs_CZ.UTF-8", "en_US.UTF-8", true},
      {unset, "en_US.UTF-8", "cs_CZ.UTF-8", false},
      {"cs_CZ.UTF-8", "en_US.UTF-8", "en_US.UTF-8", true},
      {"en_US.UTF-8", "cs_CZ.UTF-8", "cs_CZ.UTF-8", false},
      {"C", unset, "cs_CZ.UTF-8", false},
      {"", "", "cs_CZ.UTF-8", true},  // empty counts as unset
      {"", "en_GB.UTF-8", "cs_CZ.UTF-8", false},
  };
  for (const Case& c : cases) {
    const char* values[] = {c.all, c.messages, c.lang};
    std::string shown;
    for (int i = 0; i < 3; ++i) {
      if (values[i]) {
        setenv(variables[i], values[i], 1);
        shown += std::string(" ") + variables[i] + "='" + values[i] + "'";
      } else {
        unsetenv(variables[i]);
      }
    }
    EXPECT_EQ(os::UserLanguageIsCzech(), c.czech) << shown;
  }
  for (int i = 0; i < 3; ++i) {
    if (saved[i]) {
      setenv(variables[i], saved[i]->c_str(), 1);
    } else {
      unsetenv(variables[i]);
    }
  }
}

}  // namespace
