// A folder's names in one block: many names added without reserving room, so that
// the block and its spans grow from small heap blocks into large ones, and the
// room kept after Clear.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "os/name_list.h"

namespace {

// The i-th name: its number, then i % 37 letters, so that names differ in size.
std::string NameNumber(std::size_t i) {
  return "S55" + std::to_string(i) + std::string(i % 37, static_cast<char>('a' + i % 26)) + ".jpg";
}

TEST(NameList, ManyNamesReadBackAfterGrowing) {
  constexpr std::size_t kNames = 200000;  // about 7 MB of names, 1.6 MB of spans
  os::NameList names;
  for (std::size_t i = 0; i < kNames; ++i) names.Add(NameNumber(i));
  ASSERT_EQ(names.size(), kNames);
  std::size_t i = 0, wrong = 0;
  for (std::string_view name : names) wrong += name != NameNumber(i++);
  EXPECT_EQ(wrong, 0u);

  names.Filter([](std::string_view name) { return name.size() % 2 == 0; });
  std::size_t kept = 0;
  for (std::size_t k = 0; k < kNames; ++k) {
    const std::string name = NameNumber(k);
    if (name.size() % 2 != 0) continue;
    if (kept >= names.size() || names[kept] != name) ++wrong;
    ++kept;
  }
  EXPECT_EQ(names.size(), kept);
  EXPECT_EQ(wrong, 0u);

  names.Clear();
  EXPECT_TRUE(names.empty());
  names.Add("a.jpg");
  names.Add("b.jpg");
  EXPECT_EQ(names.ToVector(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

// A listing of a million names grows its room many times over, past a few small reserves.
TEST(NameList, KeepsItsNamesAcrossGrowth) {
  os::NameList names;
  names.Reserve(16, 64);
  for (std::size_t i = 0; i < 1000000; ++i) names.Add(std::to_string(i * 7919));
  ASSERT_EQ(names.size(), 1000000u);
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < names.size(); ++i) wrong += names[i] != std::to_string(i * 7919);
  EXPECT_EQ(wrong, 0u);
}

}  // namespace
