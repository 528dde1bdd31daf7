// Why the device refused a book as more than it holds: the library answers
// 0x20000002 both for a list longer than the device's and for an entry
// number beyond its slots, and only the device's capacities tell which.
#pragma once
#include <string>

#include "device_session.h"

namespace cli {

// "fax entry number 201 is beyond the device's fax slots, numbered 1 to
// 200", "7 fax entries; the device holds 6"; empty when the book fits, or
// the device could not be asked.
std::string ExplainDeviceLimit(const DeviceSession& session, void* book);

}  // namespace cli
