// The device's options shared by every command that talks to it (--device,
// --password, --lock), the lock and password settled before a job, and the
// device results described for people.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command.h"
#include "failure.h"
#include "platform/device_write_note.h"

namespace cli {

struct BookDeleter {
  void operator()(void* book) const;
};
using Book = std::unique_ptr<void, BookDeleter>;
Book NewBook();  // null when out of memory

// The options, for a command's option list.
std::vector<Option> DeviceOptions();

struct DeviceSession {
  std::string command;      // "device", "backup", ... for messages
  char16_t name[260] = {};  // the device name buffer the library fills in
  uint32_t lockOption = 0;  // ABIF_DEV_PANEL_LOCK or 0
  bool lockGiven = false;   // --lock named the lock
  std::u16string password;
  // What ReportUnfinishedWrites told of: settled once a write of ours ends
  // with the device holding what was asked.
  std::vector<platform::CNotedWrite> unfinished;
  // Names what in `book` the device has no room for, when it refuses a
  // write as more than it holds; empty when that cannot be told.
  std::function<std::string(void* book)> limitCause;

  // Takes --device, --password and --lock; false after a usage error (its
  // status in `status`).
  bool FromArgs(const std::string& commandName, const Parsed& args, int* status);
  // Settles which lock guards the device and its password before a job: a
  // set lock without --password asks at the terminal, and the password is
  // checked once so that a typing error is reported as such. 0 or the exit
  // status after a message.
  int PreparePassword();
  // Whether the named lock (or, without --lock, any lock) is set: 0 and
  // `isSet`, or the library's result.
  uint32_t FindLock(bool* isSet);

  uint32_t Options() const;  // hidden progress, and the lock

  // Tells of the writes to the device that never finished (their program
  // was killed, the computer stopped): the device may hold part of each,
  // and its backup holds the book from before. Every command that talks to
  // the device asks first.
  void ReportUnfinishedWrites();

  // Writes `book` to the device, which held `current` when it was read a
  // moment ago: should anyone change it before the job reserves the device,
  // the job refuses rather than undo that. A book equal to `current` is not
  // written: `nothingToWrite` says so. Before the first packet the device's
  // book is backed up and the write noted, and interruptions wait until the
  // write has ended; `what` names the write in the note ("trellis device
  // write FILE"). 0, or the exit status after a message.
  int Update(void* current, void* book, void* result, const std::string& what, bool* nothingToWrite);

  // Reports "trellis <command>: <what>: <reason> (0x...)"; returns 1.
  int Fail(const std::string& what, uint32_t rc) const;
};

const char* LockName(uint32_t option);
// The device functions' results, with where the driver was looked for.
Reason DescribeDeviceResult(uint32_t rc);

}  // namespace cli
