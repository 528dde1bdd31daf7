// What the simulated device keeps: its address book, capacities, lock
// passwords, scramble key and the faults it has been told to inject.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace devicesim {

// Slot kinds, numbered as the protocol's selector types.
enum SlotKind : int { kEMail = 0, kEMailGroup = 1, kServer = 2, kFax = 3, kFaxGroup = 4 };
constexpr int kSlotKinds = 5;

constexpr uint32_t kDefaultScrambleKey = 0x9E3779B9;

// Texts are kept as the bytes the device received (UTF-8 up to the field's
// NUL), so what is read back is exactly what was written.
struct Entry {  // e-mail address or fax speed-dial entry
  std::string name;
  std::string address;  // e-mail address or fax number
};

struct Group {
  std::string name;
  std::vector<uint16_t> members;
};

struct Server {
  uint8_t type = 0;
  std::string name;
  std::string server;
  uint16_t port = 0;
  std::string detail[4];
};

// Faults fire on the next calls and count themselves down; a count of 0
// means the fault is off. The reply faults (truncate, malformed, garbage,
// short, silence) wait until `after` commands were answered as usual, so a
// test can put the fault on any command of a job.
struct Faults {
  uint32_t busy = 0;               // Lock and commands answer busy (0x83)
  uint32_t status = 0;             // status | detail << 8 | detail2 << 16 ...
  uint32_t statusCount = 0;        // ... for this many commands
  uint32_t refusePassword = 0;     // commands answer "password refused"
  uint32_t driverResult = 0;       // Lock and commands return this driver result ...
  uint32_t driverResultCount = 0;  // ... this many times
  uint32_t truncate = 0;           // replies report at most this many bytes ...
  uint32_t truncateCount = 0;      // ... this many times
  uint32_t malformed = 0;          // replies carry a wrong item count
  uint32_t after = 0;              // commands answered as usual before the reply faults
  uint32_t garbage = 0;            // replies replaced by noise of the same length
  uint32_t garbageSeed = 1;        // where the noise starts; moves on with each garbled reply
  uint32_t shortReply = 0;         // replies cut to half their length
  uint32_t silence = 0;            // Lock, commands and status calls that get no answer:
                                   // the driver gives up with its time-out result
};

struct DeviceState {
  uint32_t scrambleKey = kDefaultScrambleKey;
  uint32_t deviceStatus = 1;  // what StiGetStatus reports; 1 is ready
  // How long the device takes to store a request that changes its book, in
  // milliseconds, as a real one writes its memory: a test stretches the
  // time in which a write is halfway done.
  uint32_t writeDelayMs = 0;
  uint16_t capacity[kSlotKinds] = {100, 10, 32, 200, 6};
  int32_t panelPassword = -1;    // -1: no panel lock
  int32_t scanFaxPassword = -1;  // -1: no scan/fax lock

  std::map<uint16_t, Entry> email;
  std::map<uint16_t, Group> emailGroup;
  std::map<uint16_t, Server> server;
  std::map<uint16_t, Entry> fax;
  std::map<uint16_t, Group> faxGroup;
  std::string subject;
  std::string body;

  Faults faults;

  // Entries of a slot kind currently stored.
  size_t Count(int kind) const;
  // Frees a slot; false when the number is outside 1..capacity.
  bool Erase(int kind, uint16_t number);
};

}  // namespace devicesim
