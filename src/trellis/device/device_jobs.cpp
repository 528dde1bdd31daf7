// The five device jobs. Each is a fixed sequence of CDevCtrl operations on
// one connection, run on the progress dialog's worker thread; the connection
// is given back (Unlock, Dispose) on every way out by CDevCtrl itself.
#include "trellis/device/device_jobs.h"

#include "trellis/companion.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/export_guard.h"
#include "trellis/l10n/resource_ids.h"
#include "trellis/protocol/request_builders.h"

namespace trellis {
namespace {

// Status texts of the jobs.

constexpr int kStatusSteps = 5;
constexpr int kPasswordSteps = 6;
constexpr int kReadSteps = 11;
constexpr int kInfoSteps = 13;

// The ready state GetStatus reports; the status job counts it as success.
constexpr uint32_t kDeviceReady = kDeviceStatusReportBase | 1;

#define TRY(expr)                        \
  do {                                   \
    if (uint32_t r_ = (expr)) return r_; \
  } while (0)
#define CANCEL_CHECK(frame)                         \
  do {                                              \
    if ((frame).Canceled()) return ABIF_E_CANCELED; \
  } while (0)

// Initialize (step 1, cancel check) and Lock with retry (step 2).
uint32_t OpenDevice(CJobFrame& frame, CDevCtrl& dev, const CDeviceJob& job) {
  TRY(dev.Initialize(job.m_strDeviceName));
  frame.Step();
  CANCEL_CHECK(frame);
  TRY(frame.WithRetry([&] { return dev.Lock(); }));
  frame.Step();
  return 0;
}

// Unlock and Dispose, the last two steps.
uint32_t CloseDevice(CJobFrame& frame, CDevCtrl& dev) {
  TRY(dev.Unlock());
  frame.Step();
  TRY(dev.Dispose());
  frame.Step();
  return 0;
}

// Lock check (step 3) and capacities (step 4), each with a cancel check.
struct CAccess {
  uint16_t lockState = LOCK_NONE;
  uint16_t password = 0;
  CDevSpec spec{};
};
uint32_t CheckAccess(CJobFrame& frame, CDevCtrl& dev, const CDeviceJob& job, CAccess& access) {
  TRY(dev.CheckPasswordLock(&access.lockState, (job.m_dwOptions & ABIF_DEV_PANEL_LOCK) != 0));
  frame.Step();
  CANCEL_CHECK(frame);
  access.password = PasswordToSend(PasswordValue(job.m_strPassword), access.lockState);
  TRY(dev.ReadSpec(&access.spec, access.password, access.lockState));
  frame.Step();
  CANCEL_CHECK(frame);
  return 0;
}

uint32_t ReadCategory(CDevCtrl& dev, uint32_t category, const CAccess& a, CAbifData& book) {
  switch (category) {
    case ABIF_CAT_EMAIL: return dev.ReadEMail(a.spec, book, a.password, a.lockState);
    case ABIF_CAT_FAX: return dev.ReadFax(a.spec, book, a.password, a.lockState);
    case ABIF_CAT_SERVER: return dev.ReadServerAddress(a.spec, book, a.password, a.lockState);
    case ABIF_CAT_SUBJECT: return dev.ReadEMailSubject(a.spec, book, a.password, a.lockState);
    default: return dev.ReadEMailBody(a.spec, book, a.password, a.lockState);
  }
}

// Deletes the slots the new book leaves free, then writes its records; the
// subject and body have no slots to delete.
uint32_t WriteCategory(CJobFrame& frame, CDevCtrl& dev, uint32_t category, const CAccess& a, const CAbifData& book) {
  CJobProgress& progress = frame.Progress();
  auto change = [&](auto&& call) -> uint32_t {
    TRY(frame.ChangeWithRetry(call));
    progress.EnterNoCancel();
    return 0;
  };
  const uint16_t pw = a.password, kind = a.lockState;
  switch (category) {
    case ABIF_CAT_EMAIL:
      TRY(change([&] { return dev.DeleteEMail(book, a.spec, pw, kind); }));
      return change([&] { return dev.WriteEMail(book, pw, kind); });
    case ABIF_CAT_FAX:
      TRY(change([&] { return dev.DeleteFax(book, a.spec, pw, kind); }));
      return change([&] { return dev.WriteFax(book, pw, kind); });
    case ABIF_CAT_SERVER:
      TRY(change([&] { return dev.DeleteServerAddress(book, a.spec, pw, kind); }));
      return change([&] { return dev.WriteServerAddress(book, pw, kind); });
    case ABIF_CAT_SUBJECT: return change([&] { return dev.WriteEMailSubject(book, pw, kind); });
    default: return change([&] { return dev.WriteEMailBody(book, pw, kind); });
  }
}

uint32_t RunStatus(CJobFrame& frame, const CDeviceJob& job) {
  std::unique_ptr<CDevCtrl> dev = job.MakeDevice();
  TRY(OpenDevice(frame, *dev, job));
  uint32_t status = 0;
  const uint32_t r = dev->GetStatus(&status);
  const uint32_t result = r != 0 ? r : status;
  frame.Step();
  CANCEL_CHECK(frame);
  TRY(CloseDevice(frame, *dev));
  return result;
}

uint32_t RunPassword(CJobFrame& frame, const CDeviceJob& job) {
  std::unique_ptr<CDevCtrl> dev = job.MakeDevice();
  TRY(OpenDevice(frame, *dev, job));
  uint16_t lockState = LOCK_NONE;
  TRY(dev->CheckPasswordLock(&lockState, (job.m_dwOptions & ABIF_DEV_PANEL_LOCK) != 0));
  frame.Step();
  CANCEL_CHECK(frame);

  const std::optional<uint16_t> value = PasswordValue(job.m_strPassword);
  if (!value) {
    frame.Finish();
    return lockState != LOCK_NONE ? ABIF_E_DEVICE_REFUSED : 0;
  }
  TRY(dev->CheckPassword(PasswordToSend(value, lockState), lockState));
  frame.Step();
  CANCEL_CHECK(frame);
  TRY(CloseDevice(frame, *dev));
  return 0;
}

uint32_t RunRead(CJobFrame& frame, const CDeviceJob& job) {
  job.m_pResult->RemoveAll();
  std::unique_ptr<CDevCtrl> dev = job.MakeDevice();
  TRY(OpenDevice(frame, *dev, job));
  CAccess access;
  TRY(CheckAccess(frame, *dev, job, access));
  for (uint32_t category : kDeviceCategories) {
    TRY(ReadCategory(*dev, category, access, *job.m_pResult));
    frame.Step();
    CANCEL_CHECK(frame);
  }
  TRY(CloseDevice(frame, *dev));
  return 0;
}

uint32_t RunInfo(CJobFrame& frame, const CDeviceJob& job) {
  CDeviceInfo& info = *job.m_pInfo;
  info.book.RemoveAll();
  // The device may hold more than a book takes by default: the report tells
  // what it holds.
  info.book.ForEachList([](auto& list) { list.m_nLimit = kNoLimit; });
  std::unique_ptr<CDevCtrl> dev = job.MakeDevice();
  TRY(OpenDevice(frame, *dev, job));
  TRY(dev->GetStatus(&info.status));
  frame.Step();
  uint16_t panel = LOCK_NONE, scanFax = LOCK_NONE;
  TRY(dev->CheckPasswordLock(&panel, true));
  frame.Step();
  TRY(dev->CheckPasswordLock(&scanFax, false));
  frame.Step();
  info.panelLockSet = panel != LOCK_NONE;
  info.scanFaxLockSet = scanFax != LOCK_NONE;
  info.bLocksRead = true;
  // The password belongs to the lock the caller named; when only the other
  // lock is set, it can only be that one's.
  const bool panelChosen = (job.m_dwOptions & ABIF_DEV_PANEL_LOCK) != 0;
  CAccess access;
  access.lockState = panelChosen ? panel : scanFax;
  if (access.lockState == LOCK_NONE) access.lockState = panelChosen ? scanFax : panel;
  const std::optional<uint16_t> password = PasswordValue(job.m_strPassword);
  if (access.lockState != LOCK_NONE && !password) {
    // The lists are shown only with the password; what needs none is known.
    TRY(CloseDevice(frame, *dev));
    return TRELLIS_E_LOCKED;
  }
  access.password = PasswordToSend(password, access.lockState);
  TRY(dev->ReadSpec(&access.spec, access.password, access.lockState));
  info.spec = access.spec;
  frame.Step();
  for (uint32_t category : kDeviceCategories) {
    TRY(ReadCategory(*dev, category, access, info.book));
    frame.Step();
  }
  info.bListsRead = true;
  TRY(CloseDevice(frame, *dev));
  return 0;
}

uint32_t RunUpdate(CJobFrame& frame, const CDeviceJob& job) {
  CAbifData& result = *job.m_pResult;
  const uint32_t toWrite = job.m_dwOptions & kDeviceCategoryMask;
  std::unique_ptr<CDevCtrl> dev = job.MakeDevice();
  TRY(OpenDevice(frame, *dev, job));
  CAccess access;
  TRY(CheckAccess(frame, *dev, job, access));

  // What the device holds now in the categories about to be written.
  result.RemoveAll();
  for (uint32_t category : kDeviceCategories) {
    if (!(toWrite & category)) continue;
    TRY(ReadCategory(*dev, category, access, result));
    CANCEL_CHECK(frame);
    frame.Step();
  }
  // Someone changed the device since the caller read it.
  if (!result.IsEqual(*job.m_pBase, toWrite)) {
    if (job.m_dwOptions & ABIF_DEV_ASK_OVERWRITE) {
      if (!frame.Progress().ConfirmOverwrite()) return ABIF_E_CANCELED;
    } else if (job.m_dwOptions & ABIF_DEV_REFUSE_OVERWRITE) {
      return ABIF_E_CANCELED;
    }
  }

  // A refusal after part of the book reached the device would leave it
  // half old, half new: everything the device would refuse, in any of the
  // categories, is found before the first deletion goes out.
  TRY(CheckUpdateRequests(*job.m_pNew, access.spec, toWrite));
  for (uint32_t category : kDeviceCategories) {
    if (!(toWrite & category)) continue;
    TRY(WriteCategory(frame, *dev, category, access, *job.m_pNew));
    frame.Step();
  }
  frame.Progress().EnterNoCancel();

  // The caller gets what the device now holds, in every category. A busy
  // answer here changes nothing and is asked again like the writes.
  result.RemoveAll();
  for (uint32_t category : kDeviceCategories) {
    TRY(frame.WithRetry([&] { return ReadCategory(*dev, category, access, result); }));
    frame.Step();
  }
  TRY(CloseDevice(frame, *dev));
  return 0;
}

#undef CANCEL_CHECK
#undef TRY

}  // namespace

void ThreadFunc_GetStatus(CJobProgress& progress, CDeviceJob& job) {
  CJobFrame frame(progress, job, "ThreadFunc_GetStatus", IDS_STATUS_GET_STATUS, kStatusSteps);
  frame.End(GuardedCall([&] { return RunStatus(frame, job); }), kDeviceReady);
}

void ThreadFunc_CertificationPassword(CJobProgress& progress, CDeviceJob& job) {
  CJobFrame frame(progress, job, "ThreadFunc_CertificationPassword", IDS_STATUS_PASSWORD, kPasswordSteps);
  frame.End(GuardedCall([&] { return RunPassword(frame, job); }));
}

void ThreadFunc_ReadData(CJobProgress& progress, CDeviceJob& job) {
  CJobFrame frame(progress, job, "ThreadFunc_ReadData", IDS_STATUS_READING, kReadSteps);
  frame.End(GuardedCall([&] { return RunRead(frame, job); }));
}

void ThreadFunc_ReadInfo(CJobProgress& progress, CDeviceJob& job) {
  CJobFrame frame(progress, job, "ThreadFunc_ReadInfo", IDS_STATUS_READING, kInfoSteps);
  frame.End(GuardedCall([&] { return RunInfo(frame, job); }));
}

void ThreadFunc_UpdateData(CJobProgress& progress, CDeviceJob& job) {
  CJobFrame frame(progress, job, "ThreadFunc_UpdateData", IDS_STATUS_UPDATING, UpdateSteps(job.m_dwOptions));
  frame.End(GuardedCall([&] { return RunUpdate(frame, job); }));
}

int UpdateSteps(uint32_t options) {
  int categories = 0;
  for (uint32_t category : kDeviceCategories) {
    if (options & category) ++categories;
  }
  return 2 * categories + 11;
}

}  // namespace trellis
