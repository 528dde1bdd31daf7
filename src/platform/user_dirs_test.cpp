#include "platform/user_dirs.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/registry.h"
#include "testing/scoped_env.h"

namespace platform {
namespace {

std::string AccountHome() {
  const passwd* account = getpwuid(getuid());
  return account != nullptr && account->pw_dir != nullptr ? account->pw_dir : std::string();
}

// A session started without HOME (a service, `env -i`, a cron job) still
// belongs to a user with a home folder; nothing may land at the root.
TEST(UserDirsTest, WithoutHomeTheAccountsHomeFolderServes) {
  ASSERT_FALSE(AccountHome().empty());
  struct Case {
    const char* name;
    std::optional<std::string> home;
    std::string expected;
  };
  const Case cases[] = {
      {"set", std::string("/home/u"), "/home/u"},
      {"unset", std::nullopt, AccountHome()},
      {"empty", std::string(), AccountHome()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trellis::testing::ScopedEnv env;
    env.Set("HOME", c.home);
    for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "VARNO_REGISTRY_DIR"}) {
      env.Set(xdg, std::nullopt);
    }
    EXPECT_EQ(HomeDirectory(), c.expected);
    EXPECT_EQ(XdgConfigHome(), c.expected + "/.config");
    EXPECT_EQ(XdgDataHome(), c.expected + "/.local/share");
    EXPECT_EQ(XdgStateHome(), c.expected + "/.local/state");
    EXPECT_EQ(CRegistry::HivePath(RegistryHive::CurrentUser), c.expected + "/.config/varno/HKEY_CURRENT_USER.reg");
  }
}

// The XDG rules ignore a relative value: it would name a folder below
// whatever the current folder happens to be.
TEST(UserDirsTest, XdgFoldersAreTakenOnlyWhenAbsolute) {
  trellis::testing::ScopedEnv env;
  env.Set("HOME", std::string("/home/u"));
  env.Set("XDG_CONFIG_HOME", std::string("/cfg"));
  env.Set("XDG_DATA_HOME", std::string("relative/data"));
  env.Set("XDG_STATE_HOME", std::string("/st"));
  EXPECT_EQ(XdgConfigHome(), "/cfg");
  EXPECT_EQ(XdgDataHome(), "/home/u/.local/share");
  EXPECT_EQ(XdgStateHome(), "/st");
}

}  // namespace
}  // namespace platform
