// Test support for the device jobs: a simulated device in a private
// Windows directory, the diagnostic log captured in the same folder, and a
// progress double that records what a job shows and cancels on cue.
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
#include "trellis/device/cjob_progress.h"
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

// Records what a job shows; asks to cancel when the job reaches a position.
class CScriptedProgress : public CJobProgress {
 public:
  void SetStatus(uint32_t stringId) override { m_statuses.push_back(stringId); }
  void SetRange(int high) override { m_nRange = high; }
  void SetPos(int pos) override {
    m_positions.push_back(pos);
    if (auto it = m_onPos.find(pos); it != m_onPos.end()) it->second();
  }
  void EnterNoCancel() override {
    if (!m_bNoCancel && m_onNoCancel) m_onNoCancel();
    m_bNoCancel = true;
    m_bCancel = false;
  }
  // The user presses Cancel just before the job asks for the
  // m_nCancelAtQuery-th time (1: at the first cancel check).
  bool CancelRequested() const override {
    if (++m_nQueries == m_nCancelAtQuery && !m_bNoCancel) m_bCancel = true;
    return m_bCancel && !m_bNoCancel;
  }
  bool InNoCancelPhase() const override { return m_bNoCancel; }
  bool ConfirmOverwrite() override {
    ++m_nQuestions;
    return m_bOverwrite;
  }

  std::vector<uint32_t> m_statuses;
  int m_nRange = -1;
  std::vector<int> m_positions;
  std::map<int, std::function<void()>> m_onPos;  // run when the job reaches a position
  int m_nCancelAtQuery = -1;
  mutable int m_nQueries = 0;
  mutable bool m_bCancel = false;
  bool m_bNoCancel = false;
  std::function<void()> m_onNoCancel;
  bool m_bOverwrite = true;
  int m_nQuestions = 0;
};

inline std::vector<int> Steps(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

}  // namespace trellis::testing
