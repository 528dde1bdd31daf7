/*
 * Checks against real files where device backups live, how they are named, and which ones are
 * listed or pruned. GoogleTest builds a new fixture for each test, so no test sees files another
 * one made through m_folder. Expected paths are spelled out by Folder and Named, not asked of
 * DeviceBackupFolder, so a moved folder shows as a failure. The listing and pruning tests plant
 * files with Make instead of claiming them, which lets them choose the time and the malformed
 * names.
 */
#include "platform/device_backups.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "testing/scoped_env.h"
#include "testing/test_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::time_t kWhen = 1700000000;  // 2023-11-14 22:13:20 UTC

class DeviceBackupsTest : public ::testing::Test {
 protected:
  std::string Folder() const { return m_folder.File("varno/backups"); }
  std::string Named(const std::string& name) const { return Folder() + "/" + name; }
  void Make(const std::string& name) const {
    fs::create_directories(Folder());
    trellis::testing::WriteFile(Named(name), "backup");
  }
  // Bare names in a set, because a directory is read in no particular order.
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(Folder())) names.insert(e.path().filename().string());
    return names;
  }

  trellis::testing::CTestFolder m_folder;  // XDG_STATE_HOME points here
};

TEST_F(DeviceBackupsTest, NamesTellTheTimeInUtcAndNeverRepeat) {
  // New York is five hours behind UTC in November, so a name built from local time would say
  // 171320 instead of 221320.
  trellis::testing::ScopedEnv tz("TZ", "America/New_York");
  std::vector<std::string> claimed;
  for (int i = 0; i < 3; ++i) {
    std::string path;
    ASSERT_EQ(ClaimDeviceBackupName(kWhen, &path), 0u);
    claimed.push_back(path);
  }
  EXPECT_EQ(claimed,
            (std::vector<std::string>{Named("device-20231114-221320.pab"), Named("device-20231114-221320-2.pab"),
                                      Named("device-20231114-221320-3.pab")}));
  for (const std::string& path : claimed) {
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u) << path;
    EXPECT_EQ(st.st_size, 0);
  }
  struct stat folder {};
  ASSERT_EQ(stat(Folder().c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 07777, 0700u) << "backups hold log-in texts";
}

TEST_F(DeviceBackupsTest, FolderFollowsTheStateHomeAndFallsBackBelowHome) {
  EXPECT_EQ(DeviceBackupFolder(), Folder());
  trellis::testing::ScopedEnv unset("XDG_STATE_HOME", nullptr);
  EXPECT_EQ(DeviceBackupFolder(), m_folder.File(".local/state/varno/backups"));
  trellis::testing::ScopedEnv relative("XDG_STATE_HOME", "relative/state");
  EXPECT_EQ(DeviceBackupFolder(), m_folder.File(".local/state/varno/backups")) << "a relative value is ignored";
}

TEST_F(DeviceBackupsTest, ClaimReportsAFolderThatCannotBeMade) {
  trellis::testing::WriteFile(m_folder.File("varno"), "a file where the folder belongs");
  std::string path;
  EXPECT_NE(ClaimDeviceBackupName(kWhen, &path), 0u);
  EXPECT_TRUE(path.empty());
}

TEST_F(DeviceBackupsTest, ListedOldestFirstAndOnlyBackupsOfOurNaming) {
  // Planted out of order. Sorting the names as text would fail here: "-10" comes before "-2", and
  // '-' before '.', which would put the unnumbered first backup last of its second.
  for (const char* name :
       {"device-20231114-221320-10.pab", "device-20231114-221320-2.pab", "device-20231114-221320.pab",
        "device-20231114-221319.pab", "device-20240101-000000.pab",
        // Not ours: the user's own files and names much like ours.
        "notes.txt", "device-2023.pab", "device-20231114-221320-0.pab", "device-20231114-221320-1.pab",
        "device-20231114-221320.pab.writing", ".device-20231114-221320.pab.Zq3x9A", "Device-20231114-221320.pab"}) {
    Make(name);
  }
  // A folder with a well-formed backup name: only its type tells it from a backup.
  fs::create_directory(Named("device-20231114-221321.pab"));
  std::vector<std::string> expected;
  for (const char* name : {"device-20231114-221319.pab", "device-20231114-221320.pab", "device-20231114-221320-2.pab",
                           "device-20231114-221320-10.pab", "device-20240101-000000.pab"}) {
    expected.push_back(Named(name));
  }
  EXPECT_EQ(ListDeviceBackups(), expected);
}

TEST_F(DeviceBackupsTest, PruningKeepsTheNewestAndWhatIsSpared) {
  std::set<std::string> all;
  // Makes 25 backups, seconds 10 to 34; two digits throughout, so the names need no padding.
  for (int second = 10; second < 35; ++second) {
    const std::string name = "device-20231114-2213" + std::to_string(second) + ".pab";
    Make(name);
    all.insert(name);
  }
  Make("notes.txt");
  const std::set<std::string> spared = {Named("device-20231114-221310.pab"), Named("device-20231114-221312.pab")};
  // The default keep of 20 covers seconds 15 to 34. Of the five older ones 10 and 12 are spared,
  // so 11, 13 and 14 go.
  PruneDeviceBackups(spared);
  std::set<std::string> expected = {"notes.txt", "device-20231114-221310.pab", "device-20231114-221312.pab"};
  for (int second = 15; second < 35; ++second)
    expected.insert("device-20231114-2213" + std::to_string(second) + ".pab");
  EXPECT_EQ(Names(), expected);
  // With nothing spared, 10 and 12 lose their protection too.
  PruneDeviceBackups({}, 2);
  EXPECT_EQ(Names(), (std::set<std::string>{"notes.txt", "device-20231114-221333.pab", "device-20231114-221334.pab"}));
}

}  // namespace
}  // namespace platform
