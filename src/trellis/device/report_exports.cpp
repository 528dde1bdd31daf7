// The device's report of the companion interface: a thin translation from
// the C arguments to the report job and back.
#include <string>

#include "trellis/companion.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/export_guard.h"
#include "trellis/core/field_rules.h"
#include "trellis/core/handle_registry.h"
#include "trellis/core/record_checks.h"
#include "trellis/device/device_info.h"
#include "trellis/device/device_operations.h"

namespace {

using trellis::CAbifData;
using trellis::CDeviceInfo;

// Held counts of the subject and body: the device always answers with its
// one record of each, and an empty text is none held.
template <typename Record>
int32_t TextsHeld(const trellis::CArray2<Record>& list, uint32_t field) {
  const trellis::CFieldRule& rule = *trellis::FindFieldRule(trellis::RecordTraits<Record>::kKind, field);
  int32_t held = 0;
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    if (!trellis::IsEmptyText(rule.Of(&list.GetAt(i)))) ++held;
  }
  return held;
}

void Fill(TrellisDeviceReport& report, const CDeviceInfo& info) {
  report.status = info.status;
  if (info.bLocksRead) {
    report.panelLockSet = info.panelLockSet ? 1 : 0;
    report.scanFaxLockSet = info.scanFaxLockSet ? 1 : 0;
  }
  if (!info.bListsRead) return;
  const CAbifData& b = info.book;
  auto set = [&report](uint32_t kind, int32_t held, uint16_t capacity) {
    report.lists[kind] = TrellisListCount{held, capacity};
  };
  // The capacities in the order of the device's capacity record.
  set(TRELLIS_KIND_EMAIL, b.m_EMail.GetCount(), info.spec[0]);
  set(TRELLIS_KIND_EMAILGROUP, b.m_EMailGroup.GetCount(), info.spec[1]);
  set(TRELLIS_KIND_SERVERADDRESS, b.m_ServerAddress.GetCount(), info.spec[2]);
  set(TRELLIS_KIND_FAX, b.m_Fax.GetCount(), info.spec[3]);
  set(TRELLIS_KIND_FAXGROUP, b.m_FaxGroup.GetCount(), info.spec[4]);
  set(TRELLIS_KIND_EMAILSUBJECT, TextsHeld(b.m_EMailSubject, TRELLIS_FIELD_SUBJECT), info.spec[5]);
  set(TRELLIS_KIND_EMAILBODY, TextsHeld(b.m_EMailBody, TRELLIS_FIELD_BODY), info.spec[6]);
}

// The device's book into the caller's, within the caller's limits; the
// caller's book changes only when all of it fits.
uint32_t HandOver(const CAbifData& read, CAbifData& book) {
  CAbifData fresh;
  fresh.ForEachListPair(book, [](auto& mine, auto& theirs) { mine.m_nLimit = theirs.m_nLimit; });
  if (const uint32_t rc = fresh.Append(read)) return rc;
  book.Swap(fresh);
  return 0;
}

}  // namespace

extern "C" TRELLIS_API uint32_t Trellis_ReadDeviceReport(char16_t* deviceName, uint32_t options,
                                                         const char16_t* password, TrellisDeviceReport* report,
                                                         void* book) {
  // The book is optional; one that is given must be a live one.
  trellis::CBookRef target(book);
  if (book != nullptr && !target) return ABIF_E_HANDLE;
  if (deviceName == nullptr || report == nullptr) return ABIF_E_NULL;
  if (report->cbSize != sizeof(TrellisDeviceReport)) return TRELLIS_E_OPTION;
  if ((options & ~(ABIF_DEV_PANEL_LOCK | ABIF_DEV_HIDDEN)) != 0) return TRELLIS_E_OPTION;
  report->status = 0;
  report->panelLockSet = report->scanFaxLockSet = -1;
  for (TrellisListCount& list : report->lists) list = TrellisListCount{-1, -1};

  trellis::g_DumpLog.Info(trellis::LOG_DEV, "Trellis_ReadDeviceReport: Start\n");
  const uint32_t rc = trellis::GuardedCall([&]() -> uint32_t {
    CDeviceInfo info;
    const std::u16string name = trellis::TakeDeviceName(deviceName);
    const uint32_t result = trellis::DeviceReadInfo(
        name, options & ABIF_DEV_PANEL_LOCK, password != nullptr ? std::u16string(password) : std::u16string(), info);
    Fill(*report, info);
    if (result != 0 || !target) return result;
    return HandOver(info.book, *target);
  });
  trellis::g_DumpLog.Result(rc == 0, trellis::LOG_DEV, "Trellis_ReadDeviceReport: End(0x%x)\n", rc);
  return rc;
}
