#include <gtest/gtest.h>

#include <random>

#include "gallery/pairing.h"
#include "os/os.h"
#include "test_support.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

// Names close to each other, so that prefixes, letter case, endings and lengths
// around eleven characters collide often.
std::string RandomName(std::mt19937& random) {
  static const std::vector<std::string> endings = {".jpg", ".JPG", ".Jpg", ".png", "", ".jpg.txt"};
  static const std::vector<std::string> letters = {"a", "A", "b",   "0", "_", " ",
                                                   "é", "É", "ж",   "Ж", "😀",
#ifndef _WIN32  // characters that Windows names cannot hold
                                                   "*", "?", "\xFF"
#endif
  };
  std::string name;
  size_t length = std::uniform_int_distribution<size_t>(0, 16)(random);
  for (size_t i = 0; i < length; ++i) name += letters[random() % letters.size()];
  name += endings[random() % endings.size()];
  return name.empty() || name[0] == '.' ? "x" + name : name;
}

// The index against a plain walk over the folder's pictures in listing order.
TEST(PartnerIndex, FindsWhatAFreshSearchFindsFirst) {
  std::mt19937 random(20261215);
  for (int round = 0; round < 12; ++round) {
    TempFolder folder;
    std::vector<std::string> names;
    const int count = std::uniform_int_distribution<int>(0, 120)(random);
    for (int i = 0; i < count; ++i) names.push_back(RandomName(random));
    for (const std::string& name : names) WriteFile(folder.path(), name);
    std::filesystem::create_directory(folder.path() /
                                      "aaaaaaaaaaaDIR.jpg");  // a folder: never found

    PartnerIndex index(folder.text());
    const std::vector<std::string> pictures = DirectorySearch(folder.text(), "*.jpg");
    std::vector<std::string> queries = names;
    for (int i = 0; i < 200; ++i) queries.push_back(RandomName(random));
    queries.push_back("aaaaaaaaaaaDIR.jpg");
    for (const std::string& query : queries) {
      std::string expected;
      for (const std::string& candidate : pictures) {
        if (MatchesPrefixPattern(query, candidate)) {
          expected = candidate;
          break;
        }
      }
      ASSERT_EQ(index.Find(query), expected) << "round " << round << ", query '" << query << "'";
    }
  }
}

}  // namespace
