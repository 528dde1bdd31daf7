#include "device_limits.h"

#include <cstdint>
#include <vector>

#include "library_settings.h"
#include "record_fields.h"
#include "trellis/device/device_info.h"

namespace cli {
namespace {

struct Slots {
  const char* list;      // the JSON list
  const char* one;       // one of its records
  const char* many;      // more than one
  const char* slots;     // the device's slots for them
  size_t capacityIndex;  // in the device's capacity record
};
constexpr Slots kSlots[] = {
    {"email", "e-mail entry", "e-mail entries", "e-mail slots", 0},
    {"email_groups", "e-mail group", "e-mail groups", "e-mail group slots", 1},
    {"servers", "server address", "server addresses", "server address slots", 2},
    {"fax", "fax entry", "fax entries", "fax slots", 3},
    {"fax_groups", "fax group", "fax groups", "fax group slots", 4},
};

}  // namespace

std::string ExplainDeviceLimit(const DeviceSession& session, void* book) {
  // The report job runs here, with the library's driver and settings.
  UseTheLibrarysSettings();
  trellis::CDeviceInfo info;
  if (trellis::DeviceReadInfo(session.name, session.lockOption, session.password, info) != 0) return {};
  // A list too long for the device first: renumbering would not help it.
  for (const Slots& s : kSlots) {
    const Kind* kind = FindKind(s.list);
    const uint16_t capacity = info.spec[s.capacityIndex];
    if (kind != nullptr && kind->count(book) > capacity) {
      return std::to_string(kind->count(book)) + " " + s.many + "; the device holds " + std::to_string(capacity);
    }
  }
  for (const Slots& s : kSlots) {
    const Kind* kind = FindKind(s.list);
    if (kind == nullptr) continue;
    const uint16_t capacity = info.spec[s.capacityIndex];
    for (const Record& r : RecordsOf(book, *kind)) {
      const uint16_t number = NumberOf(r, *kind);
      if (number == 0 || number > capacity) {
        return std::string(s.one) + " number " + std::to_string(number) + " is beyond the device's " + s.slots +
               ", numbered 1 to " + std::to_string(capacity);
      }
    }
  }
  return {};
}

}  // namespace cli
