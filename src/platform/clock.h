// The wall clock and sleeping. Everything above the platform layer reads the
// time and waits through here, so tests can set the clock and make waits
// instant instead of depending on the real time.
#pragma once
#include <chrono>
#include <ctime>
#include <functional>
#include <string>

namespace platform {

// Seconds since 1970 (the C library's time()).
std::time_t WallClock();

// `when` in UTC, as strftime's `format` writes it (at most 63 bytes).
std::string FormatUtc(std::time_t when, const char* format);

// Blocks the calling thread for `duration`.
void SleepFor(std::chrono::milliseconds duration);

// A clock that only goes forward, for measuring how long something waited
// (std::chrono::steady_clock).
std::chrono::steady_clock::time_point SteadyNow();

// Replaces the clock or the sleep for the whole process until reset with
// empty functions. Meant for tests; not to be changed while another thread
// reads the clock.
struct CClockOverride {
  std::function<std::time_t()> wallClock;
  std::function<void(std::chrono::milliseconds)> sleepFor;
  std::function<std::chrono::steady_clock::time_point()> steadyNow;
};
void SetClockOverride(CClockOverride clock);

}  // namespace platform
