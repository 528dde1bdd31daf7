#include "trellis/device/device_operations.h"

#include <algorithm>

#include "trellis/core/dump_log.h"
#include "trellis/device/cpasscode_dlg.h"
#include "trellis/device/cprogress_dlg.h"
#include "trellis/device/device_jobs.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/ui_host.h"

namespace trellis {
namespace {

// Counts as no password, so the password job only tells whether a lock is
// set.
constexpr char16_t kProbePassword[] = u"none";

CDeviceJob MakeJob(const std::u16string& deviceName, uint32_t options, const CDeviceJob::DeviceFactory& makeDevice) {
  CDeviceJob job;
  job.m_strDeviceName = deviceName;
  job.m_dwOptions = options;
  job.m_makeDevice = makeDevice;
  return job;
}

uint32_t RunPasswordJob(const std::u16string& deviceName, uint32_t options, const std::u16string& password,
                        const CDeviceJob::DeviceFactory& makeDevice) {
  CDeviceJob job = MakeJob(deviceName, options, makeDevice);
  job.m_strPassword = password;
  return RunDeviceJob(job, &ThreadFunc_CertificationPassword);
}

// A book may hold two records of one entry number, and the device keeps
// the one written later. Only that one is written: the deletion before the
// write frees as many slots as the device has beyond the written records,
// so every record more than one per number would keep a slot the book has
// given up (an entry deleted in the book would stay on the device).
template <typename Record>
void KeepLastOfEachNumber(CArray2<Record>& list) {
  if constexpr (RecordTraits<Record>::kHasNumber) {
    CArray2<Record> kept;
    kept.m_nLimit = list.m_nLimit;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
      const bool later = i + 1 < list.GetCount() && GetNumber(list.GetAt(i + 1)) == GetNumber(list.GetAt(i));
      if (!later) kept.Add(list.GetAt(i));
    }
    if (kept.GetCount() == list.GetCount()) return;
    kept.m_bSorted = true;  // a sorted list with some records left out
    list.Swap(kept);
  }
}

}  // namespace

std::u16string TakeDeviceName(char16_t* buffer) {
  size_t n = 0;
  while (n < kDeviceNameUnits - 1 && buffer[n] != 0) ++n;
  if (n == 0) {
    const std::u16string_view name(kDefaultDeviceName);
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = 0;
    return std::u16string(name);
  }
  return std::u16string(buffer, n);
}

uint32_t RunDeviceJob(CDeviceJob& job, void (*function)(CJobProgress&, CDeviceJob&)) {
  // Widgets need the application object on this thread (the library starts
  // one when the host has none); without it the job cannot be shown.
  if (!EnsureUiHost()) return ABIF_E_FAIL;
  CProgressDlg dlg([&job, function](CJobProgress& progress) { function(progress, job); },
                   (job.m_dwOptions & ABIF_DEV_HIDDEN) == 0);
  g_DumpLog.Info(LOG_DEV, "CProgressDlg::DoModal: Start\n");
  const int modal = dlg.DoModal();
  g_DumpLog.Result(modal == IDOK, LOG_DEV, "CProgressDlg::DoModal: End(%d)\n", modal);
  return dlg.WorkerStarted() ? job.m_dwResult : ABIF_E_FAIL;
}

uint32_t DeviceGetStatus(const std::u16string& deviceName, uint32_t options,
                         const CDeviceJob::DeviceFactory& makeDevice) {
  CDeviceJob job = MakeJob(deviceName, options, makeDevice);
  return RunDeviceJob(job, &ThreadFunc_GetStatus);
}

uint32_t DeviceCertificationPassword(const std::u16string& deviceName, uint32_t options, char16_t* password,
                                     const CDeviceJob::DeviceFactory& makeDevice) {
  if (!(options & ABIF_DEV_CHECK)) return 0;

  uint32_t given = 0;
  bool ranGiven = false;
  if ((options & ABIF_DEV_TRY_GIVEN) && password && password[0] != 0) {
    std::u16string text(password);
    given = RunPasswordJob(deviceName, options, text, makeDevice);
    ranGiven = true;
    if (given != ABIF_E_DEVICE_REFUSED) return given;
  }
  if (options & ABIF_DEV_ASK_USER) {
    const uint32_t probe = RunPasswordJob(deviceName, options, kProbePassword, makeDevice);
    if (probe != ABIF_E_DEVICE_REFUSED) return probe;  // 0: no lock, access granted

    const int attempts = (options & ABIF_DEV_THREE_ATTEMPTS) ? 3 : 1;
    for (int attempt = 0; attempt < attempts; ++attempt) {
      if (!EnsureUiHost()) return ABIF_E_CANCELED;  // nobody can be asked
      CPasscodeDlg dlg((options & ABIF_DEV_PANEL_LOCK) != 0);
      if (dlg.DoModal() != IDOK) return ABIF_E_CANCELED;
      const std::u16string entered = dlg.Password().toStdU16String();
      const uint32_t result = RunPasswordJob(deviceName, options, entered, makeDevice);
      if (result == 0) {
        if (password) {
          const size_t n = std::min<size_t>(entered.size(), kPasscodeLength);
          std::copy_n(entered.begin(), n, password);
          password[n] = 0;
        }
        return 0;
      }
      if (result != ABIF_E_DEVICE_REFUSED) return result;
      L10nMessageBox(IDS_INVALID_PASSWORD_RETRY, MB_OK | MB_ICONSTOP);
    }
    return ABIF_E_DEVICE_REFUSED;
  }
  return ranGiven ? given : 0;
}

uint32_t DeviceReadData(const std::u16string& deviceName, CAbifData& book, uint32_t options,
                        const std::u16string& password, const CDeviceJob::DeviceFactory& makeDevice,
                        const JobRunner& run) {
  CDeviceJob job = MakeJob(deviceName, options, makeDevice);
  job.m_pResult = &book;
  job.m_strPassword = password;
  return run ? run(job, &ThreadFunc_ReadData) : RunDeviceJob(job, &ThreadFunc_ReadData);
}

uint32_t UpdateOptions(const CAbifData& base, const CAbifData& newBook, uint32_t options) {
  options &= ~kDeviceCategoryMask;
  for (uint32_t category : kDeviceCategories) {
    if (!base.IsEqual(newBook, category)) options |= category;
  }
  return options;
}

uint32_t DeviceUpdateData(const std::u16string& deviceName, const CAbifData& base, const CAbifData& newBook,
                          CAbifData& result, uint32_t options, const std::u16string& password,
                          const CDeviceJob::DeviceFactory& makeDevice, const JobRunner& run) {
  // The job compares, and computes deletions from, sorted books. It works
  // on copies: the caller's books stay as they are, and the result book
  // (emptied by the job) may be one of them.
  CAbifData sortedBase = base, sortedNew = newBook;
  sortedBase.Sort();
  sortedNew.Sort();
  // The categories written are those the caller's book changed, as given.
  const uint32_t written = UpdateOptions(sortedBase, sortedNew, options);
  sortedNew.ForEachList([](auto& list) { KeepLastOfEachNumber(list); });
  CDeviceJob job = MakeJob(deviceName, written, makeDevice);
  job.m_pBase = &sortedBase;
  job.m_pNew = &sortedNew;
  job.m_pResult = &result;
  job.m_strPassword = password;
  return run ? run(job, &ThreadFunc_UpdateData) : RunDeviceJob(job, &ThreadFunc_UpdateData);
}

}  // namespace trellis
