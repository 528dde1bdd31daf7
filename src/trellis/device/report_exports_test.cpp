// Trellis_ReadDeviceReport against the simulated device, as a C program
// calls it: the whole report, a locked device with and without its
// password, the device's book in the same session, and what it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "trellis/companion.h"
#include "trellis/device/device_jobs_test_support.h"

namespace trellis {
namespace {

using trellis::testing::CSimulatedDevice;

// Calls Trellis_ReadDeviceReport on a simulated device whose state is written as key=value lines,
// then checks the return code, the filled report and the book handed along. NewReport sets the
// structure's size and a marker status of 77, so a call that filled nothing can be told from one
// that did. The fixture's Read wraps the call and keeps the name it wrote back. The refusal test
// calls the function directly, because it varies arguments that Read fixes.
TrellisDeviceReport NewReport() {
  TrellisDeviceReport r{};
  r.cbSize = sizeof r;
  r.status = 77;
  return r;
}

class DeviceReportTest : public ::testing::Test {
 protected:
  uint32_t Read(const char16_t* password, TrellisDeviceReport& report, void* book = nullptr, uint32_t options = 0) {
    // The name goes in empty, which makes the call use the default device, and it is copied to
    // m_name whatever the result.
    char16_t name[260] = u"";
    const uint32_t rc = Trellis_ReadDeviceReport(name, options, password, &report, book);
    m_name = name;
    return rc;
  }
  CSimulatedDevice m_device;
  std::u16string m_name;
};

TEST_F(DeviceReportTest, StatusLocksAndEveryListFromOneSession) {
  m_device.WriteState(
      "capacity.fax=120\ncapacity.email_group=4\nfax=3|Lab|0123\nfax=4|Desk|0456\nemail=1|Ann|ann@example.org\n"
      "subject=Scan\n");
  TrellisDeviceReport report = NewReport();
  void* book = ABIFData_Create();
  ASSERT_EQ(Read(nullptr, report, book), 0u);
  EXPECT_EQ(m_name, u"Varno Quorin 2950MFP Scanner") << "the default name is written back";
  EXPECT_EQ(report.status, 0x21000001u);
  EXPECT_EQ(report.panelLockSet, 0);
  EXPECT_EQ(report.scanFaxLockSet, 0);
  auto list = [&](uint32_t kind) { return std::make_pair(report.lists[kind].held, report.lists[kind].capacity); };
  EXPECT_EQ(list(TRELLIS_KIND_FAX), std::make_pair(2, 120));
  // Only the fax and email_group capacities are written above; 6, 100 and 32 are what the
  // simulated device reports when its state names none.
  EXPECT_EQ(list(TRELLIS_KIND_FAXGROUP), std::make_pair(0, 6));
  EXPECT_EQ(list(TRELLIS_KIND_EMAIL), std::make_pair(1, 100));
  EXPECT_EQ(list(TRELLIS_KIND_EMAILGROUP), std::make_pair(0, 4));
  EXPECT_EQ(list(TRELLIS_KIND_SERVERADDRESS), std::make_pair(0, 32));
  // The device always answers with its subject and body; an empty one is none.
  EXPECT_EQ(list(TRELLIS_KIND_EMAILSUBJECT), std::make_pair(1, 1));
  EXPECT_EQ(list(TRELLIS_KIND_EMAILBODY), std::make_pair(0, 1));
  // The PC-fax lists are no device's.
  EXPECT_EQ(list(TRELLIS_KIND_MYFAX), std::make_pair(-1, -1));
  EXPECT_EQ(list(TRELLIS_KIND_MYFAXGROUP), std::make_pair(-1, -1));
  // The device's book came in the same session, as AbifDevice_ReadData reads it.
  EXPECT_EQ(ABIFData_GetCount_Fax(book), 2u);
  EXPECT_EQ(ABIFData_GetCount_EMail(book), 1u);
  EXPECT_EQ(ABIFData_GetCount_EMailSubject(book), 1u);
  const std::vector<std::string> operations = m_device.Operations();
  // A second session for the book would show here as another Initialize.
  EXPECT_EQ(std::count(operations.begin(), operations.end(), "Initialize"), 1);
  ABIFData_Delete(book);
}

TEST_F(DeviceReportTest, ALockedDeviceGivesStatusAndLocksWithoutItsPassword) {
  m_device.WriteState("scanfax_password=0042\nfax=3|Lab|0123\n");
  void* book = ABIFData_Create();
  const CAbifFaxData kept{};
  // One zeroed entry marks the book, so a failed read that emptied or extended it would change the
  // count checked after the loop.
  ABIFData_Add_Fax(book, 1, &kept);
  struct Case {
    const char16_t* password;
    uint32_t options;
    uint32_t result;
    // -1 stands for a list that was not read, as opposed to 0 for an empty one.
    int32_t faxHeld;
  } cases[] = {
      {nullptr, 0, TRELLIS_E_LOCKED, -1},
      {u"", ABIF_DEV_HIDDEN, TRELLIS_E_LOCKED, -1},
      {u"0041", 0, ABIF_E_DEVICE_REFUSED, -1},
      // The password of the only lock that is set, whichever lock was named.
      {u"0042", ABIF_DEV_PANEL_LOCK, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.password ? std::string(c.password, c.password + std::char_traits<char16_t>::length(c.password))
                            : std::string("none"));
    TrellisDeviceReport report = NewReport();
    // The case that succeeds passes no book, since a successful read could change the entry that
    // the failing cases must leave alone.
    EXPECT_EQ(Read(c.password, report, c.result == 0 ? nullptr : book, c.options), c.result);
    EXPECT_EQ(report.status, 0x21000001u);
    EXPECT_EQ(report.panelLockSet, 0);
    EXPECT_EQ(report.scanFaxLockSet, 1);
    EXPECT_EQ(report.lists[TRELLIS_KIND_FAX].held, c.faxHeld);
    EXPECT_EQ(report.lists[TRELLIS_KIND_FAX].capacity, c.faxHeld < 0 ? -1 : 200);
  }
  // A report that ended early leaves the caller's book as it was.
  EXPECT_EQ(ABIFData_GetCount_Fax(book), 1u);
  ABIFData_Delete(book);
}

TEST_F(DeviceReportTest, ABookThatCannotTakeTheDevicesEntriesStaysAsItWas) {
  m_device.WriteState("fax=1|A|1\nfax=2|B|2\nfax=3|C|3\n");
  void* book = ABIFData_Create();
  // Three device entries against a limit of 2: the count of 0 below shows that not even the two
  // that would fit are kept.
  ABIFData_SetLimit_Fax(book, 2);
  const CAbifEMailData kept{};
  // The e-mail entry shows that lists other than the one that overflowed are left alone too.
  ABIFData_Add_EMail(book, 1, &kept);
  TrellisDeviceReport report = NewReport();
  EXPECT_EQ(Read(nullptr, report, book), ABIF_E_LIMIT);
  EXPECT_EQ(report.lists[TRELLIS_KIND_FAX].held, 3) << "the report itself is whole";
  EXPECT_EQ(ABIFData_GetCount_Fax(book), 0u);
  EXPECT_EQ(ABIFData_GetCount_EMail(book), 1u);
  ABIFData_Delete(book);
}

TEST_F(DeviceReportTest, WhatIsRefusedBeforeTheDeviceIsAsked) {
  char16_t name[260] = u"";
  TrellisDeviceReport report = NewReport();
  // A valid address that was never handed out as a book, so the handle check itself has to turn it
  // down.
  int notABook = 0;
  EXPECT_EQ(Trellis_ReadDeviceReport(name, 0, nullptr, &report, &notABook), ABIF_E_HANDLE);
  EXPECT_EQ(Trellis_ReadDeviceReport(nullptr, 0, nullptr, &report, nullptr), ABIF_E_NULL);
  EXPECT_EQ(Trellis_ReadDeviceReport(name, 0, nullptr, nullptr, nullptr), ABIF_E_NULL);
  EXPECT_EQ(Trellis_ReadDeviceReport(name, ABIF_DEV_ASK_USER, nullptr, &report, nullptr), TRELLIS_E_OPTION);
  // Smaller than the structure, so the call must not write to it. The same report served the
  // earlier refusals, so the 77 below covers them as well.
  report.cbSize = 8;
  EXPECT_EQ(Trellis_ReadDeviceReport(name, 0, nullptr, &report, nullptr), TRELLIS_E_OPTION);
  EXPECT_EQ(report.status, 77u) << "nothing filled";
  EXPECT_TRUE(m_device.Operations().empty());
}

TEST_F(DeviceReportTest, FailuresOfTheDeviceAsTheDeviceFunctionsTellThem) {
  {
    m_device.WriteState("fault.busy=1\n");
    TrellisDeviceReport report = NewReport();
    EXPECT_EQ(Read(nullptr, report), ABIF_E_DEVICE_BUSY);
    // Unlike a refused call, a failed device read has already cleared the marker 77; the lock
    // reads -1, neither set (1) nor open (0).
    EXPECT_EQ(report.status, 0u);
    EXPECT_EQ(report.panelLockSet, -1);
  }
  {
    testing::CTestFolder elsewhere;  // a Windows directory without the driver
    TrellisDeviceReport report = NewReport();
    EXPECT_EQ(Read(nullptr, report), ABIF_E_DRIVER);
  }
}

}  // namespace
}  // namespace trellis
