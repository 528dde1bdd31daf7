/*
 * Reads and writes the device's book through the library and turns its result codes into a state
 * or a sentence for people. A read goes through Report, which settles a lock with the password
 * dialog and leaves the lock option, the password and the list capacities in the object. Update
 * sends that option and password as they stand and never opens the dialog, so a read should come
 * before it.
 */
#include "device_link.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/windows_dir.h"
#include "trellis/companion.h"
#include "trellis/trellis.h"

namespace editor {

namespace {

constexpr uint32_t kReady = 0x21000001;

}  // namespace

CDeviceLink::CDeviceLink() = default;

QString CDeviceLink::DriverPath() {
  return QDir::cleanPath(QString::fromStdString(platform::GetWindowsDirectory()) +
                         QStringLiteral("/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so"));
}

QString CDeviceLink::Describe(uint32_t rc) {
  // Upper-casing the digits also turns the x into X, so the prefix is put back: 0x2100000a becomes
  // 0X2100000A, then 0x2100000A.
  const QString code = QStringLiteral("0x%1")
                           .arg(rc, 8, 16, QLatin1Char('0'))
                           .toUpper()
                           .replace(QStringLiteral("0X"), QStringLiteral("0x"));
  // Exact codes come before the group tests below: kReady also has the top byte 0x21 and would
  // otherwise read as not ready.
  switch (rc) {
    case kReady: return QCoreApplication::translate("editor::CDeviceLink", "ready");
    case ABIF_E_DRIVER:
      return QCoreApplication::translate("editor::CDeviceLink", "no device driver is installed (looked for %1)")
          .arg(DriverPath());
    case ABIF_E_DEVICE_BUSY:
      return QCoreApplication::translate("editor::CDeviceLink", "the device is busy; try again in a moment");
    case ABIF_E_PORT_BUSY:
      return QCoreApplication::translate("editor::CDeviceLink", "the device is in use by another program");
    case ABIF_E_DEVICE_REFUSED:
      return QCoreApplication::translate("editor::CDeviceLink", "the device refused the password");
    case ABIF_E_CANCELED: return QCoreApplication::translate("editor::CDeviceLink", "cancelled");
    case ABIF_E_REPLY:
      return QCoreApplication::translate("editor::CDeviceLink", "the device's answer was garbled (%1)").arg(code);
    case ABIF_E_LIMIT:
      return QCoreApplication::translate("editor::CDeviceLink", "more entries than the device holds (%1)").arg(code);
    case ABIF_E_MEMORY: return QCoreApplication::translate("editor::CDeviceLink", "out of memory (%1)").arg(code);
    default: break;
  }
  // Codes without a text of their own go by their top byte: 0x21000005 reads as not ready,
  // 0x22000005 as a device error, other top bytes as no answer.
  if ((rc & 0xFF000000u) == 0x21000000u)
    return QCoreApplication::translate("editor::CDeviceLink", "not ready (status %1)").arg(code);
  if ((rc & 0xFF000000u) == 0x22000000u)
    return QCoreApplication::translate("editor::CDeviceLink", "the device reported an error (%1)").arg(code);
  return QCoreApplication::translate("editor::CDeviceLink", "the device did not answer (%1)").arg(code);
}

CDeviceStatus CDeviceLink::Status() {
  const uint32_t rc = AbifDevice_GetStatus(Name(), ABIF_DEV_HIDDEN);
  CDeviceStatus s;
  s.result = rc;
  // Only a missing driver is told apart from the other failures; the exact code stays in result
  // for Describe.
  s.state = rc == kReady ? DeviceState::Ready : rc == ABIF_E_DRIVER ? DeviceState::NoDriver : DeviceState::NotReady;
  return s;
}

// A locked or refused answer leads to the dialog and then to another pass with the typed password;
// any other failure, or a dialog that does not return 0, ends the loop at once.
uint32_t CDeviceLink::Report(void* book) {
  for (int attempt = 0; attempt < 3; ++attempt) {
    TrellisDeviceReport report{};
    report.cbSize = sizeof report;
    const uint32_t rc = Trellis_ReadDeviceReport(Name(), m_lockOption,
                                                 m_password.empty() ? nullptr : m_password.c_str(), &report, book);
    // Taken over before rc is looked at, because the dialog and the next pass need to know which
    // lock is set. If both are set the panel lock wins; if neither is, the earlier option stays.
    if (report.panelLockSet == 1) m_lockOption = ABIF_DEV_PANEL_LOCK;
    else if (report.scanFaxLockSet == 1) m_lockOption = 0;
    if (rc == TRELLIS_E_LOCKED || rc == ABIF_E_DEVICE_REFUSED) {
      // The library's password dialog, with three tries.
      m_password.clear();
      char16_t typed[8] = {};
      const uint32_t asked = AbifDevice_CertificationPassword(
          Name(), ABIF_DEV_CHECK | ABIF_DEV_ASK_USER | ABIF_DEV_THREE_ATTEMPTS | m_lockOption, typed);
      if (asked != 0) return asked;
      m_password = typed;
      continue;
    }
    if (rc != 0) return rc;
    for (int i = 0; i < kListCount; ++i) {
      const ListSpec& spec = Spec(ListAt(i));
      // A negative capacity leaves the value known so far in place.
      const int capacity = report.lists[spec.libraryKind].capacity;
      if (spec.device && capacity >= 0) m_capacities.of[i] = capacity;
    }
    return 0;
  }
  // Reached when three passes were locked or refused although the dialog returned 0 after each.
  return ABIF_E_DEVICE_REFUSED;
}

uint32_t CDeviceLink::Read(CAddressBook* book, bool hidden) {
  CBookHandle handle;
  if (handle.Get() == nullptr) return ABIF_E_MEMORY;
  // The device may hold more than the library's default limits take.
  for (int i = 0; i < kListCount; ++i) Spec(ListAt(i)).setLimit(handle.Get(), -1);
  // Both ways settle the lock and fill the capacities through Report; the hidden one lets it fill
  // the handle too, the other reads the book in a second call. The caller's book is replaced only
  // on success.
  if (hidden) {
    // A look on the person's behalf: one session, no window.
    if (const uint32_t rc = Report(handle.Get())) return rc;
  } else {
    // A read the person asked for shows its progress.
    if (const uint32_t rc = Report(nullptr)) return rc;
    const uint32_t rc = AbifDevice_ReadData(Name(), handle.Get(), m_lockOption, m_password.c_str());
    if (rc == ABIF_E_DEVICE_REFUSED) m_password.clear();
    if (rc != 0) return rc;
  }
  *book = CAddressBook::FromLibrary(handle.Get(), CAddressBook::kDeviceLists);
  return 0;
}

uint32_t CDeviceLink::Update(const CAddressBook& base, const CAddressBook& mine, CAddressBook* result) {
  CBookHandle baseBook = base.ToLibrary(CAddressBook::kDeviceLists);
  CBookHandle newBook = mine.ToLibrary(CAddressBook::kDeviceLists);
  CBookHandle resultBook;
  if (!baseBook.Get() || !newBook.Get() || !resultBook.Get()) return ABIF_E_MEMORY;
  for (int i = 0; i < kListCount; ++i) Spec(ListAt(i)).setLimit(resultBook.Get(), -1);
  // The result handle's limits were lifted first, as in Read, since it receives the device's whole
  // book. On failure the caller's result stays as it was.
  const uint32_t rc = AbifDevice_UpdateData(Name(), baseBook.Get(), newBook.Get(), resultBook.Get(),
                                            m_lockOption | ABIF_DEV_REFUSE_OVERWRITE, m_password.c_str());
  if (rc == 0) *result = CAddressBook::FromLibrary(resultBook.Get(), CAddressBook::kDeviceLists);
  // A password changed at the device since: the next look asks again.
  if (rc == ABIF_E_DEVICE_REFUSED) m_password.clear();
  return rc;
}

}  // namespace editor
