// The simulated device's address book as its state file holds it.
#pragma once
#include <algorithm>
#include <string>
#include <vector>

namespace peers {

// One sorted line a record, whether the device or the test wrote the file:
// what two states have in common when their books are the same.
inline std::string DeviceContent(const std::string& state) {
  static const char* const kBookKeys[] = {
      "email=", "email_group=", "fax=", "fax_group=", "server=", "subject=", "body="};
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < state.size()) {
    size_t end = state.find('\n', start);
    if (end == std::string::npos) end = state.size();
    const std::string line = state.substr(start, end - start);
    for (const char* key : kBookKeys) {
      if (line.rfind(key, 0) == 0) lines.push_back(line);
    }
    start = end + 1;
  }
  std::sort(lines.begin(), lines.end());
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

}  // namespace peers
