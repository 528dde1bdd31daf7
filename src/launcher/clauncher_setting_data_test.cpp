#include "launcher/clauncher_setting_data.h"

#include <gtest/gtest.h>

#include "launcher/launcher_resources.h"
#include "launcher/testing/launcher_test_support.h"
#include "platform/registry.h"

namespace launcher {
namespace {

using testing::CLauncherTestDir;
using testing::kMachineSettings;
using testing::kUserSettings;

// The user's and the machine's hives, and the three preferences read.
struct ReadCase {
  const char* user;     // nullptr: no user hive
  const char* machine;  // nullptr: no machine hive
  int startup, launcherState, showSysTray;
};

TEST(LauncherSettingDataTest, PreferencesComeFromTheUserElseTheMachineElseTheDefaults) {
  const std::string u = kUserSettings;
  const std::string m = kMachineSettings;
  const std::string machineAllZero =
      m + "\"Startup\"=hex:00,00,00,00\n\"LauncherState\"=hex:01,00,00,00\n\"ShowSysTray\"=hex:00,00,00,00\n";
  const std::string noUserKey = "[HKEY_CURRENT_USER\\Software\\Other]\n\"x\"=dword:1\n";
  const std::string emptyUserKey = u;
  const std::string userValues =
      u + "\"Startup\"=hex:00,00,00,00\n\"LauncherState\"=hex:02,00,00,00\n\"ShowSysTray\"=hex:05,00,00,00\n";
  const std::string dwordValues = u + "\"Startup\"=dword:00000000\n\"LauncherState\"=dword:00000001\n";
  const std::string wrongSizes = u +
                                 "\"Startup\"=hex:00,00\n\"LauncherState\"=hex:01,00,00,00,00\n"
                                 "\"ShowSysTray\"=\"0\"\n";
  const ReadCase cases[] = {
      {nullptr, nullptr, 1, 0, 1},                              // nothing anywhere: the defaults
      {nullptr, machineAllZero.c_str(), 0, 0, 0},               // no user key: the machine's, but never LauncherState
      {noUserKey.c_str(), machineAllZero.c_str(), 0, 0, 0},     // a user hive without the launcher key
      {emptyUserKey.c_str(), machineAllZero.c_str(), 1, 0, 1},  // the user's key exists: defaults, machine ignored
      {userValues.c_str(), machineAllZero.c_str(), 0, 2, 5},
      {dwordValues.c_str(), nullptr, 0, 1, 1},
      {wrongSizes.c_str(), nullptr, 1, 0, 1},  // unreadable values: defaults
  };
  for (const ReadCase& c : cases) {
    CLauncherTestDir dir;
    if (c.user != nullptr) dir.WriteUserHive(c.user);
    if (c.machine != nullptr) dir.WriteMachineHive(c.machine);
    const CLauncherResources resources;
    CLauncherSettingData settings(resources);
    const std::string where = std::string(c.user ? c.user : "(none)") + " / " + (c.machine ? c.machine : "(none)");
    EXPECT_EQ(settings.GetStartup(), c.startup) << where;
    EXPECT_EQ(settings.GetLauncherState(), c.launcherState) << where;
    EXPECT_EQ(settings.GetShowSysTray(), c.showSysTray) << where;
    EXPECT_EQ(settings.m_nStartup, c.startup);
    EXPECT_EQ(settings.m_nLauncherState, c.launcherState);
    EXPECT_EQ(settings.m_nShowSysTray, c.showSysTray);
  }
}

TEST(LauncherSettingDataTest, SettersWriteTheUsersKeyAndEveryGetterReadsAgain) {
  CLauncherTestDir dir;
  dir.WriteMachineHive(std::string(kMachineSettings) + "\"Startup\"=hex:00,00,00,00\n");
  const CLauncherResources resources;
  CLauncherSettingData settings(resources);
  EXPECT_EQ(settings.GetStartup(), 0);
  settings.SetStartup(1);
  settings.SetLauncherState(1);
  settings.SetShowSysTray(0);
  EXPECT_EQ(trellis::testing::ReadFile(dir.UserHive()),
            "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Varno\\Quorin 2950MFP\\Launcher]\n"
            "\"Startup\"=hex:01,00,00,00\n\"LauncherState\"=hex:01,00,00,00\n\"ShowSysTray\"=hex:00,00,00,00\n\n");
  // Another record (the settings dialog's) sees the values at once.
  CLauncherSettingData other(resources);
  EXPECT_EQ(other.GetStartup(), 1);
  EXPECT_EQ(other.GetLauncherState(), 1);
  EXPECT_EQ(other.GetShowSysTray(), 0);
  // A change behind the record's back is seen on the next read.
  dir.WriteUserHive(std::string(kUserSettings) + "\"ShowSysTray\"=hex:01,00,00,00\n");
  EXPECT_EQ(other.GetShowSysTray(), 1);
}

TEST(LauncherSettingDataTest, AFailedWriteStillSetsTheMember) {
  CLauncherTestDir dir;
  const std::string broken = std::string("REGEDIT4\n\n") + kUserSettings + "\"Startup\"=hex:zz\n";
  trellis::testing::WriteFile(dir.UserHive(), broken);
  std::vector<std::string> log;
  platform::CRegistry::SetLogSink([&log](const std::string& line) { log.push_back(line); });
  const CLauncherResources resources;
  CLauncherSettingData settings(resources);
  settings.SetLauncherState(1);
  platform::CRegistry::SetLogSink({});
  EXPECT_EQ(settings.m_nLauncherState, 1);
  EXPECT_EQ(trellis::testing::ReadFile(dir.UserHive()), broken)
      << "a file that cannot be read whole is never rewritten";
  EXPECT_FALSE(log.empty());
}

TEST(LauncherSettingDataTest, PositionIsSixteenBytesOfTheUsersKeyOnly) {
  CLauncherTestDir dir;
  const CLauncherResources resources;
  CLauncherSettingData settings(resources);
  CWindowRect rect;
  EXPECT_FALSE(settings.GetPosition(&rect));
  dir.WriteMachineHive(std::string(kMachineSettings) +
                       "\"Position\"=hex:0a,00,00,00,14,00,00,00,d2,00,00,00,7c,00,00,00\n");
  EXPECT_FALSE(settings.GetPosition(&rect)) << "the machine's key is never asked";
  const CWindowRect stored{-1300, 20, -1100, 144};
  settings.SetPosition(stored);
  ASSERT_TRUE(settings.GetPosition(&rect));
  EXPECT_EQ(rect, stored);
  EXPECT_NE(trellis::testing::ReadFile(dir.UserHive())
                .find("\"Position\"=hex:ec,fa,ff,ff,14,00,00,00,b4,fb,ff,ff,90,00,00,00\n"),
            std::string::npos)
      << trellis::testing::ReadFile(dir.UserHive());
  dir.WriteUserHive(std::string(kUserSettings) + "\"Position\"=hex:0a,00,00,00,14,00,00,00,d2,00,00,00\n");
  EXPECT_FALSE(settings.GetPosition(&rect)) << "twelve bytes are no position";
}

}  // namespace
}  // namespace launcher
