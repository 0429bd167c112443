#include <gtest/gtest.h>

#include <random>

#include "gallery/names.h"
#include "os/os.h"
#include "test_support.h"

namespace {

using testing_support::TempFolder;
using testing_support::WriteFile;

// Names close to each other, so that prefixes, letter case, endings and lengths
// around eleven characters collide often.
std::string RandomName(std::mt19937& random) {
  static const std::vector<std::string> endings = {".jpg", ".JPG", ".Jpg", ".png", "", ".jpg.txt"};
  static const std::string letters = "aAbB01_ -";
  std::string name;
  size_t length = std::uniform_int_distribution<size_t>(0, 16)(random);
  for (size_t i = 0; i < length; ++i) name += letters[random() % letters.size()];
  name += endings[random() % endings.size()];
  return name.empty() || name[0] == '.' ? "x" + name : name;
}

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
    std::vector<std::string> queries = names;
    for (int i = 0; i < 200; ++i) queries.push_back(RandomName(random));
    queries.push_back("aaaaaaaaaaaDIR.jpg");
    for (const std::string& query : queries) {
      std::vector<std::string> fresh = DirectorySearch(folder.text(), PrefixPattern(query));
      const std::string expected = fresh.empty() ? "" : fresh.front();
      ASSERT_EQ(index.Find(query), expected) << "round " << round << ", query '" << query << "'";
    }
  }
}

}  // namespace
