// Makes one file call of the platform layer fail, the Nth of its kind, and
// records every call meanwhile, for the lifetime of the guard. Tests run an
// operation once per call index until it runs without meeting the fault, so
// every call of that kind is shown to fail cleanly.
#pragma once
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_faults.h"

namespace trellis::testing {

class CFileFaultPlan {
 public:
  // Records only. `under` limits it to the files below that folder (empty:
  // every file), so that files of the test's own machinery do not count.
  explicit CFileFaultPlan(std::string under = {})
      : CFileFaultPlan(platform::FileCall::open, -1, platform::FileFault::none, std::move(under)) {}
  // Fails call number `nth` (from 0) of kind `call` with `fault`.
  CFileFaultPlan(platform::FileCall call, int nth, platform::FileFault fault, std::string under = {})
      : m_call(call), m_nth(nth), m_fault(fault), m_under(std::move(under)) {
    platform::SetFileCallHook([this](platform::FileCall c, const std::string& path) { return OnCall(c, path); });
  }
  ~CFileFaultPlan() { platform::SetFileCallHook({}); }
  CFileFaultPlan(const CFileFaultPlan&) = delete;
  CFileFaultPlan& operator=(const CFileFaultPlan&) = delete;

  bool Fired() const {
    std::lock_guard lock(m_mutex);
    return m_fired;
  }
  // True when a call of kind `call` went through before the failed one.
  bool FiredAfter(platform::FileCall call) const {
    std::lock_guard lock(m_mutex);
    if (m_firedAt < 0) return false;
    for (size_t i = 0; i < static_cast<size_t>(m_firedAt); ++i) {
      if (m_calls[i].first == call) return true;
    }
    return false;
  }
  std::vector<std::pair<platform::FileCall, std::string>> Calls() const {
    std::lock_guard lock(m_mutex);
    return m_calls;
  }
  // The kinds of the calls in order, as "write sync rename" (one word each).
  std::string Sequence() const {
    std::string out;
    for (const auto& [call, path] : Calls()) {
      if (!out.empty()) out += ' ';
      out += platform::FileCallName(call);
    }
    return out;
  }

 private:
  platform::FileFault OnCall(platform::FileCall call, const std::string& path) {
    std::lock_guard lock(m_mutex);
    if (!m_under.empty() && path.compare(0, m_under.size(), m_under) != 0) return platform::FileFault::none;
    m_calls.emplace_back(call, path);
    if (call != m_call || m_fired) return platform::FileFault::none;
    if (m_seen++ != m_nth) return platform::FileFault::none;
    m_fired = true;
    m_firedAt = static_cast<int>(m_calls.size()) - 1;
    return m_fault;
  }

  const platform::FileCall m_call;
  const int m_nth;
  const platform::FileFault m_fault;
  const std::string m_under;
  mutable std::mutex m_mutex;
  int m_seen = 0;
  bool m_fired = false;
  int m_firedAt = -1;
  std::vector<std::pair<platform::FileCall, std::string>> m_calls;
};

}  // namespace trellis::testing
