// Test support for the device jobs: a simulated device in a private
// Windows directory, the diagnostic log captured in the same folder, and
// the progress double (scripted_progress.h).
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "testing/test_folder.h"
#include "trellis/core/dump_log.h"
#include "trellis/device/scripted_progress.h"
#include "trellis/protocol/test_packets.h"

namespace trellis::testing {

// Where the build put the simulated driver.
inline std::string SimulatedDriverPath() {
#ifdef SKOLDRIN_SIM_PATH
  return SKOLDRIN_SIM_PATH;
#else
  // Programs and libraries sit in bin/ and lib/ of the same build folder.
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib" / "SKOLDRIN.so").string();
#endif
}

// A private Windows directory holding the simulated driver, with the
// device's state file and the library's log beside it.
class CSimulatedDevice {
 public:
  CSimulatedDevice() {
    m_dir.InstallDriver(SimulatedDriverPath());
    m_state = m_dir.DeviceState();
    trellis::testing::WriteFile(m_state, "");
    // Every device line of the log, without time stamps.
    trellis::testing::WriteFile(m_dir.File("libtrellis.INI"), "[DumpLog]\nLevel=4\nCategory=2\nTimeStamp=0\n");
    g_DumpLog.SetModulePath(m_dir.File("libtrellis.so"));
    g_DumpLog.ResetForTesting();
  }
  ~CSimulatedDevice() {
    g_DumpLog.SetModulePath(m_dir.File("gone/none.so"));
    g_DumpLog.ResetForTesting();
  }
  CSimulatedDevice(const CSimulatedDevice&) = delete;
  CSimulatedDevice& operator=(const CSimulatedDevice&) = delete;

  void WriteState(const std::string& text) const { trellis::testing::WriteFile(m_state, text); }
  std::string ReadState() const { return trellis::testing::ReadFile(m_state); }
  void AppendState(const std::string& lines) const { WriteState(ReadState() + lines); }

  // Log messages in order, without their tags and line ends.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::istringstream in(trellis::testing::ReadFile(m_dir.File("libtrellis.Log")));
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.rfind("[DEV] ", 0) == 0) line = line.substr(12);
      lines.push_back(line);
    }
    return lines;
  }
  // The device operations in the order they were sent ("Lock", ...), with
  // the retry decisions ("NeedToRetry: Retry") between them.
  std::vector<std::string> Operations() const {
    static const std::regex op("^    (\\w+): Start$"), retry("^  (NeedToRetry: .*)$");
    std::vector<std::string> out;
    std::smatch m;
    for (const std::string& line : LogLines()) {
      if (std::regex_match(line, m, op) || std::regex_match(line, m, retry)) out.push_back(m[1]);
    }
    return out;
  }
  void ClearLog() const { std::filesystem::remove(m_dir.File("libtrellis.Log")); }

  std::string Dir() const { return m_dir.Path().string(); }

 private:
  trellis::testing::CTestFolder m_dir;
  std::string m_state;
};

inline std::vector<int> Steps(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

}  // namespace trellis::testing
