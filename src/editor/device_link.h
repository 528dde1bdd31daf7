// The editor's way to the device, through the library's device functions:
// its state, its book (asking for a lock password with the library's own
// dialog), and the write with its base. The password a person gave is kept
// for this run only, never stored.
#pragma once
#include <QString>
#include <string>

#include "address_book.h"
#include "field_rules.h"

namespace editor {

enum class DeviceState {
  Unknown,   // not asked yet
  NoDriver,  // the scanner driver's command library is not installed
  NotReady,  // the driver answers, the device does not (off, busy, in use)
  Ready,
};

struct CDeviceStatus {
  DeviceState state = DeviceState::Unknown;
  uint32_t result = 0;  // the library's answer
};

class CDeviceLink {
 public:
  CDeviceLink();

  // Asks the device's state without a window.
  CDeviceStatus Status();
  // Reads the device's book into `book` (its device lists); a set lock asks
  // for its password with the library's dialog. `hidden`: no progress
  // window (a check made on the person's behalf, not a read they asked for).
  uint32_t Read(CAddressBook* book, bool hidden = false);
  // Writes the lists in which `mine` differs from `base`; refuses with
  // ABIF_E_CANCELED when the device no longer holds `base`. `result`
  // receives the device's book afterwards.
  uint32_t Update(const CAddressBook& base, const CAddressBook& mine, CAddressBook* result);
  // How many entries each device list can hold.
  CCapacities Capacities() const { return m_capacities; }

  // Where the driver is looked for, for the message that it is missing.
  static QString DriverPath();
  // The result said for people.
  static QString Describe(uint32_t result);

 private:
  // The device's report (status, locks, what each list holds and can hold)
  // and, with `book`, its address book, from one session; a set lock is
  // settled first with the library's password dialog. 0 or the failure
  // (ABIF_E_CANCELED when the person cancelled the dialog).
  uint32_t Report(void* book);
  char16_t* Name() { return m_name; }

  char16_t m_name[260] = {};
  std::u16string m_password;  // the 4 digits, once accepted
  uint32_t m_lockOption = 0;  // ABIF_DEV_PANEL_LOCK or 0: the lock that is set
  CCapacities m_capacities;
};

}  // namespace editor
