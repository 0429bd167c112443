// Opening a folder named outside the directory lists: entering it (a file names its
// folder), and the messages when it cannot be.
#include "hlavni/open_folder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <limits.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

#include "os/os.h"
#ifdef _WIN32
#include "os/wide.h"
#endif
#include "test_support.h"

namespace {

using testing_support::SameFolder;
using testing_support::TempFolder;
using testing_support::WriteFile;
namespace fs = std::filesystem;

const std::string kSep = os::kPathSeparator;
const fs::path kTrip = fs::u8path("Dovolená 2024");

// Runs `body` with the current directory restored after it.
class OpenFolder : public ::testing::Test {
 protected:
  void SetUp() override { before = fs::current_path(); }
  void TearDown() override { fs::current_path(before); }
  // Every file and folder under `folder`, so that nothing new goes unnoticed.
  static std::vector<std::string> Contents(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      names.push_back(entry.path().lexically_relative(folder).generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path before;
};

TEST_F(OpenFolder, AFolderOrTheFolderOfAFile) {
  TempFolder temp;
  fs::create_directories(temp.path() / kTrip / "low");
  WriteFile(temp.path() / kTrip / "low", "DSC00001abc.jpg");
  const std::string trip = temp.text() + kSep + "Dovolená 2024";
  const fs::path low = temp.path() / kTrip / "low";
  struct Case {
    std::string path;
    fs::path entered;
  } cases[] = {
      {trip, temp.path() / kTrip},
      {trip + kSep, temp.path() / kTrip},
      {trip + kSep + "low" + kSep + "DSC00001abc.jpg", low},  // a file names its folder
      {trip + kSep + "low" + kSep + kSep + "DSC00001abc.jpg", low},
      {"DSC00001abc.jpg", low},  // relative, a file in the current folder
      {".", low},
      {"..", temp.path() / kTrip},
  };
  for (const Case& c : cases) {
    fs::current_path(low);
    EXPECT_EQ(EnterFolderOf(c.path), std::nullopt) << c.path;
    EXPECT_TRUE(SameFolder(fs::current_path(), c.entered))
        << c.path << " entered " << fs::current_path();
  }
}

TEST_F(OpenFolder, OneThatCannotBeOpenedChangesAndCreatesNothing) {
  TempFolder temp;
  WriteFile(temp.path(), "soubor.jpg");
  fs::create_directory(temp.path() / "zde");
  const auto contents = Contents(temp.path());
  fs::current_path(temp.path() / "zde");
  struct Case {
    std::string path;
    std::string reason;
  } cases[] = {
      {temp.text() + kSep + "chybí", ": taková složka neexistuje."},
      {temp.text() + kSep + "chybí" + kSep + "x", ": taková složka neexistuje."},
      {"", ": taková složka neexistuje."},
#ifndef _WIN32  // Windows reads the separator after a file's name as if it were not there
      {temp.text() + kSep + "soubor.jpg" + kSep, ": není to složka."},
#endif
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EnterFolderOf(c.path), "Složku „" + c.path + "“ nelze otevřít" + c.reason) << c.path;
    EXPECT_TRUE(SameFolder(fs::current_path(), temp.path() / "zde")) << c.path;
  }
  EXPECT_EQ(Contents(temp.path()), contents);
}

#ifdef _WIN32
// "C:name" names a file in drive C:'s own current folder, which need not be the
// process's: the folder entered is that one.
TEST_F(OpenFolder, AFileOnADriveWithoutAFolder) {
  TempFolder temp;
  WriteFile(temp.path(), "DSC00001abc.jpg");
  const std::string drive = temp.text().substr(0, 2);
  if (drive[1] != ':' || drive == "Z:" || !fs::is_directory("Z:\\")) {
    GTEST_SKIP() << "no second drive beside " << drive;
  }
  // The drive's current folder, kept where Windows keeps it for the other drives.
  ASSERT_TRUE(SetEnvironmentVariableW(os::Wide("=" + drive).c_str(), temp.path().c_str()));
  fs::current_path("Z:\\");
  EXPECT_EQ(EnterFolderOf(drive + "DSC00001abc.jpg"), std::nullopt);
  EXPECT_TRUE(SameFolder(fs::current_path(), temp.path())) << fs::current_path();
  SetEnvironmentVariableW(os::Wide("=" + drive).c_str(), nullptr);
}
#endif

TEST(FolderMessage, NamesTheFolderAndWhy) {
  const std::string name = "Dovolená 2024";
  EXPECT_EQ(FolderMessage(name, os::FolderProblem::Missing),
            "Složku „Dovolená 2024“ nelze otevřít: taková složka neexistuje.");
  EXPECT_EQ(FolderMessage(name, os::FolderProblem::NotAFolder),
            "Složku „Dovolená 2024“ nelze otevřít: není to složka.");
  EXPECT_EQ(FolderMessage(name, os::FolderProblem::Denied),
            "Složku „Dovolená 2024“ nelze otevřít: nemáte k ní přístup.");
  EXPECT_EQ(FolderMessage(name, os::FolderProblem::Failed),
            "Složku „Dovolená 2024“ nelze otevřít.");
  // A name that is not UTF-8 shows its odd byte as U+FFFD.
  EXPECT_EQ(FolderMessage("a\xFF", os::FolderProblem::Missing),
            "Složku „a\xEF\xBF\xBD“ nelze otevřít: taková složka neexistuje.");
}

#ifndef _WIN32
// A folder deeper than PATH_MAX opens as the lists open it, a piece at a time, and
// one that cannot be opened says why, as a short one does.
TEST_F(OpenFolder, DeeperThanPathMax) {
  TempFolder temp;
  const std::string deep = testing_support::MakeDeepFolder(temp.path(), PATH_MAX + 300);
  ASSERT_FALSE(deep.empty());
  ASSERT_TRUE(os::CreateFolder(deep + "/low"));
  os::PageFile file;
  ASSERT_TRUE(file.Create(deep + "/a.jpg"));
  ASSERT_TRUE(file.Commit());
  const struct {
    std::string path, entered;
  } entered[] = {
      {deep, deep},
      {deep + "/", deep},
      {deep + "/low", deep + "/low"},
      {deep + "/a.jpg", deep},  // a file: its folder
  };
  for (const auto& c : entered) {
    fs::current_path(temp.path());
    EXPECT_EQ(EnterFolderOf(c.path), std::nullopt) << c.path.size();
    EXPECT_EQ(os::CurrentDirectory(), c.entered) << c.path.size();
  }
  const struct {
    std::string path, reason;
  } refused[] = {
      {deep + "/chybí", ": taková složka neexistuje."},
      {deep + "/chybí/low", ": taková složka neexistuje."},
      {deep + "/a.jpg/", ": není to složka."},
  };
  for (const auto& c : refused) {
    fs::current_path(temp.path());
    EXPECT_EQ(EnterFolderOf(c.path), "Složku „" + c.path + "“ nelze otevřít" + c.reason)
        << c.path.size();
    EXPECT_EQ(os::CurrentDirectory(), temp.text());
  }
}

// Only where permissions hold: not for the superuser.
TEST_F(OpenFolder, AFolderWithoutPermissionIsDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser enters every folder";
  TempFolder temp;
  fs::create_directory(temp.path() / "zamčená");
  fs::permissions(temp.path() / "zamčená", fs::perms::none);
  const std::string path = temp.text() + "/zamčená";
  EXPECT_EQ(EnterFolderOf(path), "Složku „" + path + "“ nelze otevřít: nemáte k ní přístup.");
  fs::permissions(temp.path() / "zamčená", fs::perms::owner_all);
}
#endif

}  // namespace
