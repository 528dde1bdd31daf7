// A fixed wall clock and instant, recorded sleeps for the lifetime of the
// guard, so tests neither wait nor depend on the time of day.
#pragma once
#include <chrono>
#include <ctime>
#include <mutex>
#include <vector>

#include "platform/clock.h"

namespace trellis::testing {

class ScopedClock {
 public:
  explicit ScopedClock(std::time_t now) : m_now(now) {
    platform::SetClockOverride({[this] { return m_now; },
                                [this](std::chrono::milliseconds d) {
                                  std::lock_guard lock(m_mutex);
                                  m_sleeps.push_back(d);
                                }});
  }
  ~ScopedClock() { platform::SetClockOverride({}); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

  // The waits asked for so far, in order.
  std::vector<std::chrono::milliseconds> Sleeps() const {
    std::lock_guard lock(m_mutex);
    return m_sleeps;
  }

 private:
  const std::time_t m_now;
  mutable std::mutex m_mutex;
  std::vector<std::chrono::milliseconds> m_sleeps;
};

}  // namespace trellis::testing
