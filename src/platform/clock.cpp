#include "platform/clock.h"

#include <mutex>
#include <thread>
#include <utility>

namespace platform {
namespace {

std::mutex& OverrideMutex() {
  static std::mutex* mutex = new std::mutex;
  return *mutex;
}

CClockOverride& Override() {
  // Never destroyed: the log may read the clock while the process exits.
  static CClockOverride* clock = new CClockOverride;
  return *clock;
}

}  // namespace

std::time_t WallClock() {
  {
    std::lock_guard lock(OverrideMutex());
    if (Override().wallClock) return Override().wallClock();
  }
  return std::time(nullptr);
}

std::string FormatUtc(std::time_t when, const char* format) {
  std::tm utc{};
  ::gmtime_r(&when, &utc);
  char text[64];
  return std::strftime(text, sizeof text, format, &utc) > 0 ? std::string(text) : std::string();
}

void SleepFor(std::chrono::milliseconds duration) {
  std::function<void(std::chrono::milliseconds)> sleep;
  {
    std::lock_guard lock(OverrideMutex());
    sleep = Override().sleepFor;
  }
  if (sleep) {
    sleep(duration);
  } else {
    std::this_thread::sleep_for(duration);
  }
}

std::chrono::steady_clock::time_point SteadyNow() {
  {
    std::lock_guard lock(OverrideMutex());
    if (Override().steadyNow) return Override().steadyNow();
  }
  return std::chrono::steady_clock::now();
}

void SetClockOverride(CClockOverride clock) {
  std::lock_guard lock(OverrideMutex());
  Override() = std::move(clock);
}

}  // namespace platform
