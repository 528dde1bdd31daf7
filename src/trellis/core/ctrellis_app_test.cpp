#include "trellis/core/ctrellis_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "testing/test_folder.h"

namespace trellis {
namespace {

struct HelpCase {
  const char16_t* file;  // nullptr: never set
  uint32_t command;
  bool opens;
  bool html;
  uint32_t sentCommand;
};

TEST(CTRELLISApp, HelpRequestsFollowTheHelpFileKind) {
  const HelpCase cases[] = {
      {nullptr, HELP_CONTEXT, false, false, 0},  // "DMY": nothing
      {u"DMY", HELP_CONTEXT, false, false, 0},
      {u"", HELP_CONTEXT, false, false, 0},  // set to null: nothing
      {u"/opt/help/roster.chm", HELP_CONTEXT, true, true, HH_HELP_CONTEXT},
      {u"/opt/help/roster.CHM", 0x0003, false, false, 0},  // HTML Help ignores other commands
      {u"/opt/help/roster.hlp", HELP_CONTEXT, true, false, HELP_CONTEXT},
      {u"/opt/help/roster.hlp", 0x0003, true, false, 0x0003},
      {u"/opt/help/chm", HELP_CONTEXT, true, false, HELP_CONTEXT},
  };
  for (const HelpCase& c : cases) {
    CTRELLISApp app;
    std::vector<HelpRequest> seen;
    app.SetHelpOpener([&](const HelpRequest& r) { seen.push_back(r); });
    if (c.file) app.SetHelpFileName(*c.file ? c.file : nullptr);
    app.WinHelp(42, c.command);
    ASSERT_EQ(seen.size(), c.opens ? 1u : 0u) << (c.file ? "set" : "unset");
    if (c.opens) {
      EXPECT_EQ(seen[0].htmlHelp, c.html);
      EXPECT_EQ(seen[0].command, c.sentCommand);
      EXPECT_EQ(seen[0].context, 42u);
    }
  }
}

TEST(CTRELLISApp, HelpAvailableOnlyWithARealFile) {
  CTRELLISApp app;
  EXPECT_FALSE(app.HelpAvailable());
  EXPECT_FALSE(app.IsHtmlHelp());
  app.SetHelpFileName(u"C:\\Help\\Roster.Chm");
  EXPECT_TRUE(app.HelpAvailable());
  EXPECT_TRUE(app.IsHtmlHelp());
}

TEST(CTRELLISApp, ChmSuffixInAnyCase) {
  EXPECT_TRUE(IsChmFileName(u"a.chm"));
  EXPECT_TRUE(IsChmFileName(u".CHM"));
  EXPECT_TRUE(IsChmFileName(u"x.cHm"));
  EXPECT_FALSE(IsChmFileName(u"chm"));
  EXPECT_FALSE(IsChmFileName(u"a.chmx"));
  EXPECT_FALSE(IsChmFileName(u"a_chm"));
}

TEST(CTRELLISApp, TheSettingsFileIsTheUsersOwnWhenHeHasOne) {
  testing::CTestFolder dir;
  const std::string config = dir.File("config"), state = dir.File("state");
  dir.Env().Set("XDG_CONFIG_HOME", config);
  dir.Env().Set("XDG_STATE_HOME", state);
  CTRELLISApp app;
  const void* anchor = reinterpret_cast<const void*>(&IsChmFileName);
  app.UseModule(anchor);
  const std::string module = app.ModulePath();
  const std::string beside = module.substr(0, module.find_last_of('/') + 1);
  const std::string base = std::filesystem::path(app.ProfileName()).stem().string();
  EXPECT_EQ(app.ProfileName(), beside + base + ".INI");
  EXPECT_EQ(app.LogPath(), beside + base + ".Log");
  EXPECT_EQ(app.UserSettingsPath(), config + "/varno/" + base + ".INI");

  std::filesystem::create_directories(config + "/varno");
  testing::WriteFile(app.UserSettingsPath(), "[Device]\nScrambleKey=0x1\n");
  app.UseModule(anchor);
  EXPECT_EQ(app.ProfileName(), config + "/varno/" + base + ".INI");
  EXPECT_EQ(app.LogPath(), state + "/varno/" + base + ".Log");
}

}  // namespace
}  // namespace trellis
