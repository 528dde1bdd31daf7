#include "device_limits.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "record_fields.h"
#include "trellis/companion.h"

namespace cli {
namespace {

struct Slots {
  const char* list;   // the JSON list
  const char* one;    // one of its records
  const char* many;   // more than one
  const char* slots;  // the device's slots for them
};
// In the order of the device's capacity record.
constexpr Slots kSlots[] = {
    {"email", "e-mail entry", "e-mail entries", "e-mail slots"},
    {"email_groups", "e-mail group", "e-mail groups", "e-mail group slots"},
    {"servers", "server address", "server addresses", "server address slots"},
    {"fax", "fax entry", "fax entries", "fax slots"},
    {"fax_groups", "fax group", "fax groups", "fax group slots"},
};

}  // namespace

std::string ExplainDeviceLimit(const DeviceSession& session, void* book) {
  TrellisDeviceReport report{};
  report.cbSize = sizeof report;
  char16_t name[sizeof session.name / sizeof session.name[0]];
  std::copy(std::begin(session.name), std::end(session.name), name);
  if (Trellis_ReadDeviceReport(name, session.lockOption, session.password.c_str(), &report, nullptr) != 0) return {};
  auto capacityOf = [&report](const Kind& kind) { return static_cast<uint32_t>(report.lists[kind.id].capacity); };
  // A list too long for the device first: renumbering would not help it.
  for (const Slots& s : kSlots) {
    const Kind* kind = FindKind(s.list);
    if (kind == nullptr) continue;
    const uint32_t capacity = capacityOf(*kind);
    if (kind->count(book) > capacity) {
      return std::to_string(kind->count(book)) + " " + s.many + "; the device holds " + std::to_string(capacity);
    }
  }
  for (const Slots& s : kSlots) {
    const Kind* kind = FindKind(s.list);
    if (kind == nullptr) continue;
    const uint32_t capacity = capacityOf(*kind);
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
