// What the simulated device parses from outside: request packets (as an
// exchange or a send) and its state file. The first byte picks which.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sim_protocol.h"
#include "sim_state_file.h"

namespace {

devicesim::DeviceState SampleDevice() {
  devicesim::DeviceState s;
  s.email[1] = {"Ann", "ann@example.org"};
  s.emailGroup[2] = {"Team", {1, 9}};
  s.fax[3] = {"Lab", "0123"};
  s.faxGroup[1] = {"All", {3}};
  s.server[4] = devicesim::Server{};
  s.subject = "Scan";
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::vector<uint8_t> input(data + 1, data + size);
  static const devicesim::DeviceState device = SampleDevice();
  switch (data[0] % 3) {
    case 0:
    case 1: {
      const devicesim::Outcome o = devicesim::ProcessRequest(device, input.data(), input.size(), data[0] % 3 == 0);
      // A changed book must survive its own state file.
      if (o.changed) {
        const std::string text = devicesim::FormatState(o.next);
        if (devicesim::FormatState(devicesim::ParseState(text)) != text) __builtin_trap();
      }
      break;
    }
    case 2: {
      const devicesim::DeviceState s = devicesim::ParseState(std::string(input.begin(), input.end()));
      const std::string text = devicesim::FormatState(s);
      if (devicesim::FormatState(devicesim::ParseState(text)) != text) __builtin_trap();
      break;
    }
  }
  return 0;
}
