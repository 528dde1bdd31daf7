// The five jobs against the simulated device, run directly on the test's
// thread with a progress double: the driver calls they make (as the log
// records them), their steps and their results.
#include "trellis/device/device_jobs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "testing/scoped_clock.h"
#include "trellis/device/device_jobs_test_support.h"
#include "trellis/device/device_operations.h"

namespace trellis {
namespace {

using trellis::testing::CScriptedProgress;
using trellis::testing::CSimulatedDevice;
using trellis::testing::Steps;
using Ops = std::vector<std::string>;

constexpr uint32_t kAll = ABIF_CAT_EMAIL | ABIF_CAT_FAX | ABIF_CAT_SERVER | ABIF_CAT_SUBJECT | ABIF_CAT_BODY;

const char kDeviceBook[] =
    "email=1|Ann|ann@example.org\n"
    "email=4|Bob|bob@example.org\n"
    "email_group=2|Team|1,4\n"
    "fax=10|Lab|0123-456\n"
    "fax_group=1|All|10\n"
    "server=3|1|Archive|ftp.example.net|21||||\n"
    "subject=Scan\n"
    "body=Attached.\n";

const Ops kReadOps = {"Initialize",
                      "Lock",
                      "CheckPasswordLock",
                      "ReadSpec",
                      "ReadEMail",
                      "ReadFax",
                      "ReadServerAddress",
                      "ReadEMailSubject",
                      "ReadEMailBody",
                      "Unlock",
                      "Dispose"};

class DeviceJobsTest : public ::testing::Test {
 protected:
  CDeviceJob Job(uint32_t options = 0, const std::u16string& password = u"") {
    CDeviceJob job;
    job.m_strDeviceName = kDefaultDeviceName;
    job.m_dwOptions = options;
    job.m_strPassword = password;
    job.m_pResult = &m_result;
    return job;
  }

  // Reads the device as it is now, outside any job.
  CAbifData DeviceContent() {
    CScriptedProgress progress;
    CAbifData book;
    CDeviceJob job = Job();
    job.m_pResult = &book;
    ThreadFunc_ReadData(progress, job);
    EXPECT_EQ(job.m_dwResult, 0u);
    return book;
  }

  // An update job as the export builds it.
  uint32_t Update(const CAbifData& base, const CAbifData& newBook, uint32_t options = 0) {
    m_base = base;
    m_base.Sort();
    m_new = newBook;
    m_new.Sort();
    CDeviceJob job = Job(UpdateOptions(m_base, m_new, options));
    job.m_pBase = &m_base;
    job.m_pNew = &m_new;
    m_device.ClearLog();
    ThreadFunc_UpdateData(m_progress, job);
    return job.m_dwResult;
  }

  CSimulatedDevice m_device;
  CScriptedProgress m_progress;
  CAbifData m_result, m_base, m_new;
};

// ---- status --------------------------------------------------------------------

TEST_F(DeviceJobsTest, StatusOfAReadyDevice) {
  CDeviceJob job = Job();
  ThreadFunc_GetStatus(m_progress, job);
  EXPECT_EQ(job.m_dwResult, 0x21000001u);
  EXPECT_EQ(m_device.Operations(), (Ops{"Initialize", "Lock", "GetStatus", "Unlock", "Dispose"}));
  EXPECT_EQ(m_progress.m_statuses, std::vector<uint32_t>{5});
  EXPECT_EQ(m_progress.m_nRange, 5);
  EXPECT_EQ(m_progress.m_positions, Steps(1, 5));
  const auto lines = m_device.LogLines();
  EXPECT_EQ(lines.front(), "  ThreadFunc_GetStatus: Start");
  EXPECT_EQ(lines.back(), "  ThreadFunc_GetStatus: End(0x21000001)");
}

TEST_F(DeviceJobsTest, StatusOtherThanReadyIsTheResult) {
  m_device.WriteState("status=5\n");
  CDeviceJob job = Job();
  ThreadFunc_GetStatus(m_progress, job);
  EXPECT_EQ(job.m_dwResult, 0x21000005u);
  EXPECT_EQ(m_device.Operations(), (Ops{"Initialize", "Lock", "GetStatus", "Unlock", "Dispose"}));
  // Anything but ready is logged as an error line.
  EXPECT_EQ(m_device.LogLines().back(), "  ThreadFunc_GetStatus: End(0x21000005)");
}

// ---- a device that is busy or held elsewhere, before the no-cancel phase -----

TEST_F(DeviceJobsTest, BusyOrHeldDeviceEndsEveryJobAtOnce) {
  struct Fault {
    const char* state;
    uint32_t result;
  } faults[] = {
      {"fault.busy=1\n", ABIF_E_DEVICE_BUSY},
      {"fault.driver_result=0x80070020\nfault.driver_result_count=1\n", ABIF_E_PORT_BUSY},
      {"fault.driver_result=0x80210006\nfault.driver_result_count=1\n", ABIF_E_PORT_BUSY},
  };
  using JobFn = void (*)(CJobProgress&, CDeviceJob&);
  for (JobFn fn : {&ThreadFunc_GetStatus, &ThreadFunc_CertificationPassword, &ThreadFunc_ReadData}) {
    for (const Fault& f : faults) {
      SCOPED_TRACE(f.state);
      m_device.WriteState(f.state);
      m_device.ClearLog();
      CScriptedProgress progress;
      CDeviceJob job = Job(0, u"1234");
      fn(progress, job);
      EXPECT_EQ(job.m_dwResult, f.result);
      // The device was opened but never reserved: it is only closed again.
      EXPECT_EQ(m_device.Operations(), (Ops{"Initialize", "Lock", "NeedToRetry: Error(busy)", "Dispose"}));
    }
  }
}

TEST_F(DeviceJobsTest, MissingDriverIsReported) {
  setenv("WINDIR", (m_device.Dir() + "/elsewhere").c_str(), 1);
  CDeviceJob job = Job();
  ThreadFunc_ReadData(m_progress, job);
  EXPECT_EQ(job.m_dwResult, ABIF_E_DRIVER);
  EXPECT_EQ(m_device.Operations(), (Ops{"Initialize"}));
}

// ---- read ----------------------------------------------------------------------

TEST_F(DeviceJobsTest, ReadFillsTheBookInElevenSteps) {
  m_device.WriteState(kDeviceBook);
  const auto stale = trellis::testing::Fax(99, u"Stale", u"1");
  m_result.AddFax(1, &stale);  // emptied first
  CDeviceJob job = Job();
  ThreadFunc_ReadData(m_progress, job);
  ASSERT_EQ(job.m_dwResult, 0u);
  EXPECT_EQ(m_device.Operations(), kReadOps);
  EXPECT_EQ(m_progress.m_statuses, std::vector<uint32_t>{7});
  EXPECT_EQ(m_progress.m_nRange, 11);
  EXPECT_EQ(m_progress.m_positions, Steps(1, 11));
  EXPECT_EQ(m_result.m_EMail.GetCount(), 2);
  EXPECT_EQ(m_result.m_EMailGroup.GetCount(), 1);
  ASSERT_EQ(m_result.m_Fax.GetCount(), 1);
  EXPECT_EQ(GetNumber(m_result.m_Fax.GetAt(0)), 10);
  EXPECT_EQ(m_result.m_FaxGroup.GetCount(), 1);
  EXPECT_EQ(m_result.m_ServerAddress.GetCount(), 1);
  EXPECT_EQ(GetText(TRELLIS_TEXT(m_result.m_EMailSubject.GetAt(0), szSubject)), u"Scan");
  EXPECT_EQ(GetText(TRELLIS_TEXT(m_result.m_EMailBody.GetAt(0), szBody)), u"Attached.");
}

TEST_F(DeviceJobsTest, ReadOfALockedDeviceNeedsTheRightPasswordForTheRightLock) {
  struct Case {
    const char* state;
    uint32_t options;
    std::u16string password;
    uint32_t result;
  } cases[] = {
      {"panel_password=1234\n", ABIF_DEV_PANEL_LOCK, u"1234", 0},
      {"panel_password=1234\n", ABIF_DEV_PANEL_LOCK, u"1111", ABIF_E_DEVICE_REFUSED},
      {"panel_password=1234\n", ABIF_DEV_PANEL_LOCK, u"", ABIF_E_DEVICE_REFUSED},
      {"panel_password=1234\n", ABIF_DEV_PANEL_LOCK, u"12x4", ABIF_E_DEVICE_REFUSED},
      // Asking about the other lock finds none and sends no password.
      {"panel_password=1234\n", 0, u"1234", ABIF_E_DEVICE_REFUSED},
      {"scanfax_password=42\n", 0, u"0042", 0},
      {"scanfax_password=42\n", 0, u"0041", ABIF_E_DEVICE_REFUSED},
      // Without a lock any text will do: 0 is sent.
      {"", ABIF_DEV_PANEL_LOCK, u"9999", 0},
      {"", 0, u"", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.state << " options " << c.options << " "
                                      << std::string(c.password.begin(), c.password.end()));
    m_device.WriteState(std::string(kDeviceBook) + c.state);
    m_device.ClearLog();
    CScriptedProgress progress;
    CDeviceJob job = Job(c.options, c.password);
    ThreadFunc_ReadData(progress, job);
    EXPECT_EQ(job.m_dwResult, c.result);
    if (c.result == 0) {
      EXPECT_EQ(m_device.Operations(), kReadOps);
      EXPECT_EQ(m_result.m_EMail.GetCount(), 2);
    } else {
      // Refused at the capacities; the device is still given back.
      EXPECT_EQ(m_device.Operations(),
                (Ops{"Initialize", "Lock", "CheckPasswordLock", "ReadSpec", "Unlock", "Dispose"}));
      EXPECT_EQ(m_result.m_EMail.GetCount(), 0);
    }
  }
}

TEST_F(DeviceJobsTest, ReadStopsAtEveryCancelCheck) {
  m_device.WriteState(kDeviceBook);
  // The n-th question whether to cancel comes after these operations.
  const Ops sent = {"Initialize",   "Lock",    "CheckPasswordLock", "ReadSpec",
                    "ReadEMail",    "ReadFax", "ReadServerAddress", "ReadEMailSubject",
                    "ReadEMailBody"};
  for (int n = 1; n <= 9; ++n) {
    SCOPED_TRACE(n);
    m_device.ClearLog();
    CScriptedProgress progress;
    progress.m_nCancelAtQuery = n;
    CDeviceJob job = Job();
    ThreadFunc_ReadData(progress, job);
    EXPECT_EQ(job.m_dwResult, ABIF_E_CANCELED);
    Ops expected(sent.begin(), sent.begin() + n);
    // The cancel at the Lock is NeedToRetry's, after the device said yes.
    if (n == 2) expected.push_back("NeedToRetry: Cancel(Success)");
    if (n >= 2) expected.push_back("Unlock");
    expected.push_back("Dispose");
    EXPECT_EQ(m_device.Operations(), expected);
    // What was read before the cancel stays in the book.
    EXPECT_EQ(m_result.m_EMail.GetCount(), n >= 5 ? 2 : 0);
    EXPECT_EQ(m_result.m_Fax.GetCount(), n >= 6 ? 1 : 0);
  }
}

TEST_F(DeviceJobsTest, ReadFailureKeepsWhatWasReadBefore) {
  m_device.WriteState(kDeviceBook);
  m_progress.m_onPos[5] = [&] { m_device.AppendState("fault.malformed=1\n"); };
  CDeviceJob job = Job();
  ThreadFunc_ReadData(m_progress, job);
  EXPECT_EQ(job.m_dwResult, ABIF_E_REPLY);
  EXPECT_EQ(m_result.m_EMail.GetCount(), 2);
  EXPECT_EQ(m_result.m_Fax.GetCount(), 0);
  EXPECT_EQ(m_device.Operations(),
            (Ops{"Initialize", "Lock", "CheckPasswordLock", "ReadSpec", "ReadEMail", "ReadFax", "Unlock", "Dispose"}));
}

// ---- password ------------------------------------------------------------------

TEST_F(DeviceJobsTest, PasswordJobChecksOnlyWhenThereIsAPasswordToCheck) {
  const Ops probe = {"Initialize", "Lock", "CheckPasswordLock", "Unlock", "Dispose"};
  const Ops check = {"Initialize", "Lock", "CheckPasswordLock", "CheckPassword", "Unlock", "Dispose"};
  struct Case {
    const char* state;
    uint32_t options;
    std::u16string password;
    uint32_t result;
    Ops ops;
  } cases[] = {
      {"", ABIF_DEV_PANEL_LOCK, u"none", 0, probe},
      {"panel_password=1234\n", ABIF_DEV_PANEL_LOCK, u"none", ABIF_E_DEVICE_REFUSED, probe},
      {"panel_password=1234\n", ABIF_DEV_PANEL_LOCK, u"", ABIF_E_DEVICE_REFUSED, probe},
      {"panel_password=1234\n", ABIF_DEV_PANEL_LOCK, u"1234", 0, check},
      {"panel_password=1234\n",
       ABIF_DEV_PANEL_LOCK,
       u"4321",
       ABIF_E_DEVICE_REFUSED,
       {"Initialize", "Lock", "CheckPasswordLock", "CheckPassword", "Unlock", "Dispose"}},
      {"panel_password=1234\n", 0, u"none", 0, probe},  // the scan/fax lock is not set
      {"scanfax_password=7\n", 0, u"0007", 0, check},
      {"", 0, u"5555", 0, check},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.state << " " << std::string(c.password.begin(), c.password.end()));
    m_device.WriteState(c.state);
    m_device.ClearLog();
    CScriptedProgress progress;
    CDeviceJob job = Job(c.options, c.password);
    ThreadFunc_CertificationPassword(progress, job);
    EXPECT_EQ(job.m_dwResult, c.result);
    EXPECT_EQ(m_device.Operations(), c.ops);
    EXPECT_EQ(progress.m_statuses, std::vector<uint32_t>{6});
    EXPECT_EQ(progress.m_nRange, 6);
    // A refused password ends the job at its fourth step.
    EXPECT_EQ(progress.m_positions.back(), (c.result != 0 && c.ops != probe) ? 3 : 6);
  }
}

TEST_F(DeviceJobsTest, StatusAndPasswordJobsStopAtEveryCancelCheck) {
  m_device.WriteState("panel_password=1234\n");
  using JobFn = void (*)(CJobProgress&, CDeviceJob&);
  struct Case {
    JobFn fn;
    Ops sent;  // the n-th question whether to cancel comes after these
  } cases[] = {
      {&ThreadFunc_GetStatus, {"Initialize", "Lock", "GetStatus"}},
      {&ThreadFunc_CertificationPassword, {"Initialize", "Lock", "CheckPasswordLock", "CheckPassword"}},
  };
  for (const Case& c : cases) {
    for (int n = 1; n <= static_cast<int>(c.sent.size()); ++n) {
      SCOPED_TRACE(::testing::Message() << c.sent.back() << " " << n);
      m_device.ClearLog();
      CScriptedProgress progress;
      progress.m_nCancelAtQuery = n;
      CDeviceJob job = Job(ABIF_DEV_PANEL_LOCK, u"1234");
      c.fn(progress, job);
      EXPECT_EQ(job.m_dwResult, ABIF_E_CANCELED);
      Ops expected(c.sent.begin(), c.sent.begin() + n);
      if (n == 2) expected.push_back("NeedToRetry: Cancel(Success)");
      if (n >= 2) expected.push_back("Unlock");
      expected.push_back("Dispose");
      EXPECT_EQ(m_device.Operations(), expected);
    }
  }
}

// ---- update --------------------------------------------------------------------

TEST_F(DeviceJobsTest, UpdateWithOnlyTheSubjectChangedWritesOnlyTheSubject) {
  m_device.WriteState(kDeviceBook);
  const CAbifData base = DeviceContent();
  CAbifData changed = base;
  changed.m_EMailSubject.RemoveAll();
  const auto subject = trellis::testing::Subject(u"New subject");
  changed.AddEMailSubject(1, &subject);

  ASSERT_EQ(Update(base, changed), 0u);
  EXPECT_EQ(m_device.Operations(), (Ops{"Initialize", "Lock", "CheckPasswordLock", "ReadSpec", "ReadEMailSubject",
                                        "WriteEMailSubject", "ReadEMail", "ReadFax", "ReadServerAddress",
                                        "ReadEMailSubject", "ReadEMailBody", "Unlock", "Dispose"}));
  EXPECT_EQ(m_progress.m_statuses, std::vector<uint32_t>{8});
  EXPECT_EQ(m_progress.m_nRange, 13);
  EXPECT_EQ(m_progress.m_positions, Steps(1, 13));
  EXPECT_TRUE(m_progress.m_bNoCancel);
  // The result book holds the device's new content in every category.
  EXPECT_TRUE(m_result.IsEqual(changed, kAll));
  EXPECT_NE(m_device.ReadState().find("subject=New subject\n"), std::string::npos);
}

TEST_F(DeviceJobsTest, UpdateWithNothingChangedWritesNothingAndReadsEverything) {
  m_device.WriteState(kDeviceBook);
  const CAbifData base = DeviceContent();
  const std::string before = m_device.ReadState();
  ASSERT_EQ(Update(base, base), 0u);
  EXPECT_EQ(m_device.Operations(),
            (Ops{"Initialize", "Lock", "CheckPasswordLock", "ReadSpec", "ReadEMail", "ReadFax", "ReadServerAddress",
                 "ReadEMailSubject", "ReadEMailBody", "Unlock", "Dispose"}));
  EXPECT_EQ(m_progress.m_nRange, 11);
  EXPECT_EQ(m_progress.m_positions, Steps(1, 11));
  EXPECT_TRUE(m_progress.m_bNoCancel);
  EXPECT_TRUE(m_result.IsEqual(base, kAll));
  EXPECT_EQ(m_device.ReadState(), before);
}

TEST_F(DeviceJobsTest, UpdateOfEntriesDeletesTheFreedSlotsThenWrites) {
  m_device.WriteState(kDeviceBook);
  const CAbifData base = DeviceContent();
  // Bob goes, Cleo comes in slot 5; the group keeps only Ann; a fax changes.
  CAbifData changed = base;
  changed.m_EMail.RemoveAll();
  changed.m_EMailGroup.RemoveAll();
  const CAbifEMailData mails[] = {trellis::testing::EMail(1, u"Ann", u"ann@example.org"),
                                  trellis::testing::EMail(5, u"Cleo", u"cleo@example.org")};
  changed.AddEMail(2, mails);
  const auto team = trellis::testing::MakeGroup<CAbifEMailGroupData>(2, u"Team", {1});
  changed.AddEMailGroup(1, &team);
  changed.m_Fax.RemoveAll();
  const auto fax = trellis::testing::Fax(10, u"Lab", u"0123-999");
  changed.AddFax(1, &fax);

  ASSERT_EQ(Update(base, changed), 0u);
  EXPECT_EQ(m_device.Operations(),
            (Ops{"Initialize", "Lock", "CheckPasswordLock", "ReadSpec", "ReadEMail", "ReadFax", "DeleteEMail",
                 "WriteEMail", "DeleteFax", "WriteFax", "ReadEMail", "ReadFax", "ReadServerAddress", "ReadEMailSubject",
                 "ReadEMailBody", "Unlock", "Dispose"}));
  EXPECT_EQ(m_progress.m_nRange, 15);
  EXPECT_EQ(m_progress.m_positions, Steps(1, 15));
  EXPECT_TRUE(m_result.IsEqual(changed, kAll));
  EXPECT_TRUE(DeviceContent().IsEqual(changed, kAll));
  EXPECT_EQ(m_device.ReadState().find("Bob"), std::string::npos);
}

TEST_F(DeviceJobsTest, UpdateOfADeviceChangedSinceTheBaseWasRead) {
  m_device.WriteState(kDeviceBook);
  const CAbifData base = DeviceContent();
  CAbifData changed = base;
  changed.m_Fax.RemoveAll();
  changed.m_FaxGroup.RemoveAll();
  const std::string elsewhere = std::string(kDeviceBook) + "fax=11|Added elsewhere|777\n";
  const Ops refused = {"Initialize", "Lock", "CheckPasswordLock", "ReadSpec", "ReadFax", "Unlock", "Dispose"};
  const Ops written = {
      "Initialize", "Lock",    "CheckPasswordLock", "ReadSpec",         "ReadFax",       "DeleteFax", "WriteFax",
      "ReadEMail",  "ReadFax", "ReadServerAddress", "ReadEMailSubject", "ReadEMailBody", "Unlock",    "Dispose"};
  struct Case {
    uint32_t options;
    bool answer;
    int questions;
    uint32_t result;
    const Ops& ops;
  } cases[] = {
      {ABIF_DEV_ASK_OVERWRITE, false, 1, ABIF_E_CANCELED, refused},
      {ABIF_DEV_ASK_OVERWRITE | ABIF_DEV_REFUSE_OVERWRITE, true, 1, 0, written},  // the question decides
      {ABIF_DEV_REFUSE_OVERWRITE, true, 0, ABIF_E_CANCELED, refused},
      {0, true, 0, 0, written},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    m_device.WriteState(elsewhere);
    m_progress = CScriptedProgress();
    m_progress.m_bOverwrite = c.answer;
    EXPECT_EQ(Update(base, changed, c.options), c.result);
    EXPECT_EQ(m_progress.m_nQuestions, c.questions);
    EXPECT_EQ(m_device.Operations(), c.ops);
    EXPECT_EQ(m_device.ReadState().find("Added elsewhere") != std::string::npos, c.result != 0);
  }
}

TEST_F(DeviceJobsTest, UpdateRetriesABusyDeviceOnceItHasStartedWriting) {
  m_device.WriteState(kDeviceBook);
  const CAbifData base = DeviceContent();
  CAbifData changed = base;
  changed.m_EMail.RemoveAll();
  changed.m_EMailGroup.RemoveAll();
  // The device turns busy right after the first deletion went through.
  m_progress.m_onNoCancel = [&] { m_device.AppendState("fault.busy=2\n"); };
  const testing::ScopedClock clock(0);
  ASSERT_EQ(Update(base, changed), 0u);
  // Each retry waits 200 ms first.
  EXPECT_EQ(clock.Sleeps(),
            (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(200), std::chrono::milliseconds(200)}));
  EXPECT_EQ(m_device.Operations(),
            (Ops{"Initialize", "Lock", "CheckPasswordLock", "ReadSpec", "ReadEMail", "DeleteEMail", "WriteEMail",
                 "NeedToRetry: Retry", "WriteEMail", "NeedToRetry: Retry", "WriteEMail", "ReadEMail", "ReadFax",
                 "ReadServerAddress", "ReadEMailSubject", "ReadEMailBody", "Unlock", "Dispose"}));
  EXPECT_EQ(m_result.m_EMail.GetCount(), 0);
  EXPECT_EQ(m_result.m_Fax.GetCount(), 1);
}

TEST_F(DeviceJobsTest, UpdateEndsOnABusyDeviceBeforeAnythingWasWritten) {
  m_device.WriteState(kDeviceBook);
  const CAbifData base = DeviceContent();
  CAbifData changed = base;
  changed.m_EMail.RemoveAll();
  changed.m_EMailGroup.RemoveAll();
  m_progress.m_onPos[5] = [&] { m_device.AppendState("fault.busy=1\n"); };  // after the e-mail read
  const std::string before = m_device.ReadState() + "fault.busy=1\n";
  EXPECT_EQ(Update(base, changed), ABIF_E_DEVICE_BUSY);
  EXPECT_EQ(m_device.Operations(), (Ops{"Initialize", "Lock", "CheckPasswordLock", "ReadSpec", "ReadEMail",
                                        "DeleteEMail", "NeedToRetry: Error(busy)", "Unlock", "Dispose"}));
  EXPECT_NE(m_device.ReadState().find("Bob"), std::string::npos);
  EXPECT_FALSE(m_progress.m_bNoCancel);
}

TEST_F(DeviceJobsTest, UpdateCanBeCancelledOnlyUntilTheFirstChangeWasSent) {
  m_device.WriteState(kDeviceBook);
  const CAbifData base = DeviceContent();
  CAbifData changed = base;
  changed.m_EMail.RemoveAll();
  changed.m_EMailGroup.RemoveAll();
  const Ops prefix = {"Initialize", "Lock", "CheckPasswordLock", "ReadSpec", "ReadEMail"};
  // Cancel checks: after Initialize, at the Lock, after the lock check, after
  // the capacities, after the e-mail read.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    m_device.WriteState(kDeviceBook);
    m_progress = CScriptedProgress();
    m_progress.m_nCancelAtQuery = n;
    EXPECT_EQ(Update(base, changed), ABIF_E_CANCELED);
    Ops expected(prefix.begin(), prefix.begin() + n);
    if (n == 2) expected.push_back("NeedToRetry: Cancel(Success)");
    if (n >= 2) expected.push_back("Unlock");
    expected.push_back("Dispose");
    EXPECT_EQ(m_device.Operations(), expected);
    EXPECT_NE(m_device.ReadState().find("Bob"), std::string::npos);
  }
  // A cancel pressed while the first deletion is under way comes too late:
  // the device was already changing, and the update completes.
  m_device.WriteState(kDeviceBook);
  m_progress = CScriptedProgress();
  m_progress.m_nCancelAtQuery = 6;
  EXPECT_EQ(Update(base, changed), 0u);
  EXPECT_EQ(m_device.ReadState().find("Bob"), std::string::npos);
  EXPECT_TRUE(m_result.IsEqual(changed, kAll));
}

TEST(UpdateStepsTest, TwoStepsPerCategoryOnTopOfEleven) {
  EXPECT_EQ(UpdateSteps(0), 11);
  EXPECT_EQ(UpdateSteps(ABIF_CAT_SUBJECT), 13);
  EXPECT_EQ(UpdateSteps(kDeviceCategoryMask | ABIF_CAT_PCFAX | ABIF_DEV_HIDDEN), 21);
}

}  // namespace
}  // namespace trellis
