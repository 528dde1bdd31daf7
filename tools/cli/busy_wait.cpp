#include "busy_wait.h"

#include <algorithm>
#include <cstdio>
#include <random>

#include "file_errors.h"
#include "messages.h"
#include "platform/clock.h"
#include "platform/interrupt_cleanup.h"
#include "platform/terminal.h"
#include "trellis/trellis.h"

namespace cli {
namespace {

using std::chrono::milliseconds;

// A day is more than anybody waits for a file; beyond it a typing error is
// more likely than an intent.
constexpr milliseconds kMaxWait{24 * 60 * 60 * 1000};
// The pauses between two calls grow from the first to the longest: a file
// is held for milliseconds by a writer, a device for a job of a second or
// more.
constexpr milliseconds kFirstPause{10};
constexpr milliseconds kLongestPause{250};

// The device's own busy status, and the driver's answers for a device that
// another program has open.
constexpr uint32_t kDeviceSaysBusy = 0x22000083u;
constexpr uint32_t kDriverSharingViolation = 0x80070020u;
constexpr uint32_t kDriverInUse = 0x80210006u;

struct State {
  std::string command;  // who says that it waits
  milliseconds limit = kDefaultBusyWait;
  // How the last wait ended: still busy with this result after waiting.
  std::optional<uint32_t> gaveUpOn;
};

State& TheState() {
  static State state;
  return state;
}

// "5 seconds", "1.5 seconds", "1 second".
std::string Seconds(milliseconds wait) {
  const long long ms = wait.count();
  std::string text = std::to_string(ms / 1000);
  if (ms % 1000 != 0) {
    char part[8];
    std::snprintf(part, sizeof part, ".%03lld", ms % 1000);
    text += part;
    text.erase(text.find_last_not_of('0') + 1);
  }
  return text + (ms == 1000 ? " second" : " seconds");
}

// SECONDS: digits, and up to three decimals after a point.
std::optional<milliseconds> ParseSeconds(const std::string& text) {
  const size_t point = text.find('.');
  const std::string whole = text.substr(0, point);
  const std::string part = point == std::string::npos ? std::string() : text.substr(point + 1);
  auto digits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
  if (whole.empty() || !digits(whole) || !digits(part) || part.size() > 3 ||
      (point != std::string::npos && part.empty()) || whole.size() > 6) {
    return std::nullopt;
  }
  long long ms = std::stoll(whole) * 1000;
  if (!part.empty()) ms += std::stoll(part + std::string(3 - part.size(), '0'));
  if (milliseconds(ms) > kMaxWait) return std::nullopt;
  return milliseconds(ms);
}

// A person at the terminal learns why nothing seems to happen; a script
// reading standard error gets only the outcome.
void SayWaiting(const State& state, const std::string& what, uint32_t rc) {
  if (JsonMessages() || !platform::IsTerminal(fileno(stderr))) return;
  const std::string who = state.command.empty() ? "trellis" : "trellis " + state.command;
  std::fprintf(stderr, "%s: %s: %s; waiting up to %s\n", who.c_str(), what.c_str(), DescribeResult(rc).text.c_str(),
               Seconds(state.limit).c_str());
  std::fflush(stderr);
}

}  // namespace

Option WaitOption() {
  return {"--wait", "SECONDS",
          "wait up to SECONDS for a file another program holds or a device in use (default " +
              Seconds(kDefaultBusyWait) + "; 0: give up at once)"};
}

bool TakeWaitOption(const std::string& command, const Parsed& args, int* status) {
  TheState().command = command;
  if (!args.Has("--wait")) return true;
  const std::optional<milliseconds> wait = ParseSeconds(args.Value("--wait"));
  if (!wait) {
    *status = UsageError(command, "--wait takes a number of seconds from 0 to 86400, such as 10 or 0.5");
    return false;
  }
  SetBusyWait(*wait);
  return true;
}

void SetBusyWait(milliseconds limit) { TheState().limit = limit; }
milliseconds BusyWait() { return TheState().limit; }

bool IsBusyResult(uint32_t rc) {
  switch (rc) {
    case 32:
    case 33:
    case ABIF_E_PORT_BUSY:
    case ABIF_E_DEVICE_BUSY:
    case kDeviceSaysBusy:
    case kDriverSharingViolation:
    case kDriverInUse: return true;
    default: return false;
  }
}

uint32_t WaitWhileBusy(const std::string& what, Signals onSignal, const std::function<uint32_t()>& call) {
  State& state = TheState();
  state.gaveUpOn.reset();
  auto once = [&] {
    if (onSignal == Signals::stop) return call();
    const platform::CHeldInterruptions held(platform::HeldSignals::allButKill);
    return call();
  };
  const auto deadline = platform::SteadyNow() + state.limit;
  // Writers that met each other at once must not meet again in step.
  static std::minstd_rand random(std::random_device{}());
  std::uniform_int_distribution<int> spread(50, 150);
  milliseconds pause = kFirstPause;
  bool told = false;
  for (;;) {
    const uint32_t rc = once();
    if (!IsBusyResult(rc)) return rc;
    const auto now = platform::SteadyNow();
    if (platform::PendingInterruption() != 0) return rc;
    if (now >= deadline) {
      if (state.limit > milliseconds::zero()) state.gaveUpOn = rc;
      return rc;
    }
    if (!told) {
      SayWaiting(state, what, rc);
      told = true;
    }
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - now);
    // The last call falls on the deadline, so the whole wait is used.
    platform::SleepFor(std::max(milliseconds(1), std::min(left, pause * spread(random) / 100)));
    pause = std::min(pause * 2, kLongestPause);
  }
}

std::optional<std::string> WaitedNote(uint32_t rc) {
  const State& state = TheState();
  if (state.gaveUpOn != rc) return std::nullopt;
  return "waited " + Seconds(state.limit) + " for it; --wait SECONDS waits longer";
}

}  // namespace cli
