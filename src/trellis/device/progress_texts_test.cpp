#include "trellis/device/progress_texts.h"

#include <gtest/gtest.h>

namespace trellis {
namespace {

TEST(ProgressTextsTest, PercentageIsTheIntegerShareOfTheRange) {
  EXPECT_EQ(ProgressPercent(0, 12, 0), 0);
  EXPECT_EQ(ProgressPercent(0, 12, 3), 25);
  EXPECT_EQ(ProgressPercent(0, 11, 1), 9);  // 9.09 rounds down
  EXPECT_EQ(ProgressPercent(0, 11, 11), 100);
  EXPECT_EQ(ProgressPercent(5, 15, 10), 50);
  EXPECT_EQ(ProgressPercent(0, 0, 0), 0);  // an empty range divides by nothing
}

TEST(ProgressTextsTest, EstimateScalesTheElapsedTimeAndRoundsUp) {
  // 3 of 12 steps after 6 seconds: 9 more steps at 2 s each.
  EXPECT_EQ(RemainingSeconds(0, 12, 3, 6000), 18);
  EXPECT_EQ(RemainingSeconds(0, 12, 3, 6001), 19);  // 18001 ms round up
  EXPECT_EQ(RemainingSeconds(0, 11, 11, 4000), 0);
  EXPECT_EQ(RemainingSeconds(0, 5, 1, 1), 1);                 // 4 ms are a whole second
  EXPECT_EQ(RemainingSeconds(0, 12, 0, 6000), std::nullopt);  // nothing done yet
  // Long jobs do not overflow the arithmetic.
  EXPECT_EQ(RemainingSeconds(0, 1000000, 1, 3600000), int64_t{999999} * 3600);
}

}  // namespace
}  // namespace trellis
