// A file that another program holds, or a device another program is using,
// is busy for a moment, not broken: the command asks again, with a short
// growing pause, until it is free or --wait SECONDS have passed, and only
// then gives up with the message it would have given at once. The library
// itself never waits; each of its calls answers at once, and every call
// asked again here has done nothing when it answers busy, so asking again
// cannot do anything twice.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "command.h"

namespace cli {

// How long the command waits when --wait is not given.
constexpr std::chrono::milliseconds kDefaultBusyWait{5000};

// The option, for the option list of a command that reads or writes files
// or talks to the device.
Option WaitOption();

// Takes --wait SECONDS for the rest of the run of `command` when `args`
// hold it. False after a usage error, its exit status in `status`.
bool TakeWaitOption(const std::string& command, const Parsed& args, int* status);

// The wait every later call waits at most (tests and the option).
void SetBusyWait(std::chrono::milliseconds limit);
std::chrono::milliseconds BusyWait();

// Results that say "not now": the file is in use or locked by another
// program (error 32, 33), the device is busy or in use (the library's codes,
// the device's busy status and the driver's sharing violations).
bool IsBusyResult(uint32_t rc);

// What a signal does while the call runs.
enum class Signals {
  // It ends the program at once, as anywhere: the call makes no file.
  stop,
  // It waits until the call has returned: the call makes files (the
  // library's new file, its temporary file beside the target, a new empty
  // target) that only the call itself removes or puts in place.
  finish,
};

// Calls `call` until it answers other than busy or the wait has run out,
// and returns its last answer. `what` names what is waited for ("b.gad",
// "the device") in the one line a person at a terminal sees while waiting.
// A signal that a hold keeps waiting stops the wait: the program is to end.
uint32_t WaitWhileBusy(const std::string& what, Signals onSignal, const std::function<uint32_t()>& call);

// For a failure whose result is `rc`: how long the command waited for it
// before it gave up ("waited 5 seconds for it; --wait SECONDS waits
// longer"), when the last wait ended with that result; else nothing.
std::optional<std::string> WaitedNote(uint32_t rc);

}  // namespace cli
