// The job frame's rules on their own: password values and the retry
// decision after a device call.
#include "trellis/device/job_frame.h"

#include <gtest/gtest.h>

#include "trellis/device/device_jobs_test_support.h"

namespace trellis {
namespace {

TEST(PasswordValueTest, OnlyDecimalDigitsWithinSixteenBitsArePasswords) {
  struct Case {
    std::u16string text;
    std::optional<uint16_t> value;
  } cases[] = {
      {u"1234", 1234},
      {u"0000", 0},
      {u"0042", 42},
      {u"65535", 65535},
      {u"", std::nullopt},
      {u"none", std::nullopt},
      {u"12a4", std::nullopt},
      {u" 123", std::nullopt},
      {u"+123", std::nullopt},
      {u"-1", std::nullopt},
      {u"65536", std::nullopt},
      {u"\uFF11\uFF12", std::nullopt},  // full-width digits are not digits here
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PasswordValue(c.text), c.value) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(PasswordValueTest, WithoutALockZeroIsSentWhateverTheText) {
  EXPECT_EQ(PasswordToSend(1234, LOCK_NONE), 0);
  EXPECT_EQ(PasswordToSend(std::nullopt, LOCK_NONE), 0);
  EXPECT_EQ(PasswordToSend(1234, LOCK_PANEL), 1234);
  EXPECT_EQ(PasswordToSend(std::nullopt, LOCK_SCANFAX), 0xFFFF);
}

TEST(NeedToRetryTest, DecidesByResultCancelRequestAndPhase) {
  using A = CRetryDecision::Action;
  struct Case {
    uint32_t result;
    bool cancel, noCancel;
    A action;
    uint32_t stopResult;
  } cases[] = {
      {0, false, false, A::kGoOn, 0},
      {0, true, false, A::kStop, ABIF_E_CANCELED},
      {ABIF_E_REPLY, false, false, A::kStop, ABIF_E_REPLY},
      {ABIF_E_REPLY, false, true, A::kStop, ABIF_E_REPLY},
      {0x22000085, false, true, A::kStop, 0x22000085},  // other device errors are not retried
      {0x22000083, true, false, A::kStop, ABIF_E_CANCELED},
      {0x80070020, true, false, A::kStop, ABIF_E_CANCELED},
      {0x22000083, false, false, A::kStop, ABIF_E_DEVICE_BUSY},
      {0x80070020, false, false, A::kStop, ABIF_E_PORT_BUSY},
      {0x80210006, false, false, A::kStop, ABIF_E_PORT_BUSY},
      {0x22000083, false, true, A::kRetry, 0x22000083},
      {0x80070020, false, true, A::kRetry, 0x80070020},
      {0x80210006, false, true, A::kRetry, 0x80210006},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << c.result << " cancel " << c.cancel << " no-cancel " << c.noCancel);
    trellis::testing::CScriptedProgress progress;
    progress.m_bCancel = c.cancel;
    progress.m_bNoCancel = c.noCancel;
    const CRetryDecision d = NeedToRetry(c.result, progress);
    EXPECT_EQ(d.action, c.action);
    if (c.action == A::kStop) {
      EXPECT_EQ(d.result, c.stopResult);
    }
  }
}

TEST(NeedToRetryTest, WritesItsDecisionToTheLog) {
  trellis::testing::CSimulatedDevice device;  // captures the log
  trellis::testing::CScriptedProgress progress;
  NeedToRetry(0, progress);
  NeedToRetry(0x22000083, progress);
  NeedToRetry(ABIF_E_REPLY, progress);
  progress.m_bNoCancel = true;
  NeedToRetry(0x80210006, progress);
  progress.m_bNoCancel = false;
  progress.m_bCancel = true;
  NeedToRetry(0x22000083, progress);
  NeedToRetry(0, progress);
  EXPECT_EQ(device.LogLines(),
            (std::vector<std::string>{"  NeedToRetry: Error(busy)", "  NeedToRetry: Error", "  NeedToRetry: Retry",
                                      "  NeedToRetry: Cancel(Busy)", "  NeedToRetry: Cancel(Success)"}));
}

}  // namespace
}  // namespace trellis
