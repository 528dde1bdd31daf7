#include "platform/environment.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "testing/scoped_env.h"

namespace platform {
namespace {

TEST(EnvironmentTest, OverrideAnswersFirstAndFallsThroughToTheProcess) {
  trellis::testing::ScopedEnv env;
  env.Set("TRELLIS_ENV_A", "real a");
  env.Set("TRELLIS_ENV_B", "real b");
  env.Set("TRELLIS_ENV_C", std::nullopt);
  SetEnvOverride([](const std::string& name) -> std::optional<std::optional<std::string>> {
    if (name == "TRELLIS_ENV_A") return std::optional<std::string>("fake a");
    if (name == "TRELLIS_ENV_B") return std::optional<std::string>();  // unset by the override
    return std::nullopt;
  });
  EXPECT_EQ(GetEnv("TRELLIS_ENV_A"), "fake a");
  EXPECT_EQ(GetEnv("TRELLIS_ENV_B"), std::nullopt);
  EXPECT_EQ(GetEnv("TRELLIS_ENV_C"), std::nullopt);
  SetEnvOverride({});
  EXPECT_EQ(GetEnv("TRELLIS_ENV_A"), "real a");
  EXPECT_EQ(GetEnv("TRELLIS_ENV_B"), "real b");
}

TEST(ClockTest, OverrideReplacesTheWallClockAndTheSleep) {
  int slept = 0;
  SetClockOverride({[] { return std::time_t{42}; }, [&](std::chrono::milliseconds d) { slept += int(d.count()); }});
  EXPECT_EQ(WallClock(), 42);
  SleepFor(std::chrono::milliseconds(5000));
  EXPECT_EQ(slept, 5000);
  SetClockOverride({});
  EXPECT_GT(WallClock(), 1600000000);
}

}  // namespace
}  // namespace platform
