// The device report job against the simulated device: what it learns, the
// operations it sends, and how it ends when the device refuses or is busy.
#include "trellis/device/device_info.h"

#include <gtest/gtest.h>

#include <vector>

#include "trellis/companion.h"
#include "trellis/device/device_jobs_test_support.h"

namespace trellis {
namespace {

using trellis::testing::CSimulatedDevice;
using Ops = std::vector<std::string>;

const Ops kInfoOps = {"Initialize",    "Lock",      "GetStatus", "CheckPasswordLock", "CheckPasswordLock",
                      "ReadSpec",      "ReadEMail", "ReadFax",   "ReadServerAddress", "ReadEMailSubject",
                      "ReadEMailBody", "Unlock",    "Dispose"};

class DeviceInfoTest : public ::testing::Test {
 protected:
  CSimulatedDevice m_device;
  CDeviceInfo m_info;
};

TEST_F(DeviceInfoTest, ReportsWhatTheDeviceHoldsAndCanHold) {
  m_device.WriteState(
      "capacity.email=40\ncapacity.email_group=4\ncapacity.server=8\ncapacity.fax=120\ncapacity.fax_group=3\n"
      "email=1|Ann|ann@example.org\nemail=7|Bob|bob@example.org\nfax=10|Lab|0123\nsubject=Scan\n");
  EXPECT_EQ(DeviceReadInfo(u"", 0, u"", m_info), 0u);
  EXPECT_EQ(m_info.status, 0x21000001u);
  EXPECT_FALSE(m_info.panelLockSet);
  EXPECT_FALSE(m_info.scanFaxLockSet);
  EXPECT_EQ(m_info.spec, (CDevSpec{40, 4, 8, 120, 3, 1, 1}));
  EXPECT_EQ(m_info.book.m_EMail.GetCount(), 2);
  EXPECT_EQ(m_info.book.m_Fax.GetCount(), 1);
  EXPECT_EQ(m_device.Operations(), kInfoOps);
  const auto lines = m_device.LogLines();
  EXPECT_EQ(lines.front(), "  ThreadFunc_ReadInfo: Start");
  EXPECT_EQ(lines.back(), "  ThreadFunc_ReadInfo: End(0x0)");
}

TEST_F(DeviceInfoTest, NamesEachLockAndReadsWithThePasswordOfTheChosenOne) {
  m_device.WriteState("panel_password=1234\nscanfax_password=0042\nfax=3|Lab|0123\n");
  struct Case {
    uint32_t options;
    const char16_t* password;
    uint32_t result;
  } cases[] = {
      {0, u"0042", 0},
      {ABIF_DEV_PANEL_LOCK, u"1234", 0},
      {0, u"1234", ABIF_E_DEVICE_REFUSED},
      // Without a password the lists are not asked for at all.
      {0, u"", TRELLIS_E_LOCKED},
      {ABIF_DEV_PANEL_LOCK, u"12x4", TRELLIS_E_LOCKED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    CDeviceInfo info;
    EXPECT_EQ(DeviceReadInfo(u"", c.options, c.password, info), c.result);
    EXPECT_TRUE(info.panelLockSet);
    EXPECT_TRUE(info.scanFaxLockSet);
    EXPECT_EQ(info.book.m_Fax.GetCount(), c.result == 0 ? 1 : 0);
  }
}

TEST_F(DeviceInfoTest, ALockedDeviceWithoutPasswordTellsItsStatusAndLocksOnly) {
  m_device.WriteState("scanfax_password=0042\nfax=3|Lab|0123\n");
  EXPECT_EQ(DeviceReadInfo(u"", 0, u"", m_info), TRELLIS_E_LOCKED);
  EXPECT_EQ(m_info.status, 0x21000001u);
  EXPECT_TRUE(m_info.bLocksRead);
  EXPECT_FALSE(m_info.panelLockSet);
  EXPECT_TRUE(m_info.scanFaxLockSet);
  EXPECT_FALSE(m_info.bListsRead);
  // Nothing that needs the password is sent, and the device is given back.
  EXPECT_EQ(m_device.Operations(),
            (Ops{"Initialize", "Lock", "GetStatus", "CheckPasswordLock", "CheckPasswordLock", "Unlock", "Dispose"}));
}

TEST_F(DeviceInfoTest, ThePasswordOfTheOnlyLockSetIsThatLocksWhicheverWasNamed) {
  m_device.WriteState("panel_password=1234\nfax=3|Lab|0123\n");
  EXPECT_EQ(DeviceReadInfo(u"", 0, u"1234", m_info), 0u);
  EXPECT_EQ(m_info.book.m_Fax.GetCount(), 1);
  CDeviceInfo wrong;
  EXPECT_EQ(DeviceReadInfo(u"", 0, u"1235", wrong), ABIF_E_DEVICE_REFUSED);
  EXPECT_TRUE(wrong.bLocksRead);
  EXPECT_FALSE(wrong.bListsRead);
}

TEST_F(DeviceInfoTest, ADeviceHoldingMoreThanABooksDefaultLimitIsCountedWhole) {
  std::string state = "capacity.fax=300\n";
  for (int i = 1; i <= 250; ++i)
    state += "fax=" + std::to_string(i) + "|F" + std::to_string(i) + "|" + std::to_string(i) + "\n";
  m_device.WriteState(state);
  EXPECT_EQ(DeviceReadInfo(u"", 0, u"", m_info), 0u);
  EXPECT_EQ(m_info.spec[3], 300);
  EXPECT_EQ(m_info.book.m_Fax.GetCount(), 250);
}

TEST_F(DeviceInfoTest, ABusyDeviceIsNotWaitedFor) {
  m_device.WriteState("fault.busy=1\n");
  EXPECT_EQ(DeviceReadInfo(u"", 0, u"", m_info), ABIF_E_DEVICE_BUSY);
  EXPECT_EQ(m_device.Operations(), (Ops{"Initialize", "Lock", "NeedToRetry: Error(busy)", "Dispose"}));
}

TEST_F(DeviceInfoTest, ADeviceThatIsNotReadyIsStillDescribed) {
  m_device.WriteState("status=5\nfax=3|Lab|0123\n");
  const uint32_t rc = DeviceReadInfo(u"", 0, u"", m_info);
  EXPECT_EQ(m_info.status, 0x21000005u);
  // Whatever the device then answers, the connection is given back.
  EXPECT_EQ(m_device.Operations().back(), "Dispose");
  if (rc == 0) {
    EXPECT_EQ(m_info.book.m_Fax.GetCount(), 1);
  }
}

}  // namespace
}  // namespace trellis
