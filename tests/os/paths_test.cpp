// Paths as text: the root of each kind of path, by either platform's rules.
#include "os/paths.h"

#include <gtest/gtest.h>

namespace {

// The root of each kind of path and the folders below it: Windows' shares and long
// forms keep their whole root, a POSIX path has only "/".
TEST(SplitPath, RootThenFolders) {
  const struct {
    std::string path;
    char separator;
    std::string root;
    std::vector<std::string> folders;
  } cases[] = {
      {R"(\\server\share\dir)", '\\', R"(\\server\share\)", {"dir"}},
      {R"(\\server\share\)", '\\', R"(\\server\share\)", {}},
      {R"(\\server\share)", '\\', R"(\\server\share\)", {}},
      {R"(\\server\share\fotky\léto 2024)", '\\', R"(\\server\share\)", {"fotky", "léto 2024"}},
      {R"(C:\)", '\\', R"(C:\)", {}},
      {R"(C:\a\b)", '\\', R"(C:\)", {"a", "b"}},
      {R"(C:\a\\b\)", '\\', R"(C:\)", {"a", "b"}},
      {R"(\\?\C:\a)", '\\', R"(\\?\C:\)", {"a"}},
      {R"(\\?\C:\)", '\\', R"(\\?\C:\)", {}},
      {R"(\\?\UNC\server\share\a\b)", '\\', R"(\\?\UNC\server\share\)", {"a", "b"}},
      {R"(\\?\unc\server\share)", '\\', R"(\\?\unc\server\share\)", {}},
      {R"(\\.\C:\a)", '\\', R"(\\.\C:\)", {"a"}},
      {"/", '/', "/", {}},
      {"/home/jan/fotky", '/', "/", {"home", "jan", "fotky"}},
      {"//server/share", '/', "/", {"server", "share"}},  // no shares on Linux
      {R"(/a\\b)", '/', "/", {R"(a\\b)"}},
  };
  for (const auto& c : cases) {
    const auto [root, folders] = os::SplitPath(c.path, c.separator);
    EXPECT_EQ(root, c.root) << c.path;
    EXPECT_EQ(folders, c.folders) << c.path;
  }
}

}  // namespace
