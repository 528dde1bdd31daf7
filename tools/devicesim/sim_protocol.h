// The device's handling of one request packet: it parses every request kind
// of the command protocol, checks the lock passwords, reads, writes and
// deletes address book slots and builds the reply. A request it cannot parse
// gets an error status, never more than the bytes it was given are read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim_state.h"

namespace devicesim {

// Status bytes the device answers with.
constexpr uint8_t kStatusOk = 0x00;
constexpr uint8_t kStatusPasswordRefused = 0x81;
constexpr uint8_t kStatusMalformed = 0x82;  // detail: what was wrong; detail 2: item index
constexpr uint8_t kStatusBusy = 0x83;
constexpr uint8_t kStatusNotReserved = 0x84;    // command without Lock
constexpr uint8_t kStatusOutOfRange = 0x85;     // detail: slot kind; detail 2: item index
constexpr uint8_t kStatusReplyTooLarge = 0x86;  // the reply does not fit the offered buffer
constexpr uint8_t kStatusStateFile = 0x8F;      // the state file cannot be read or written

// Details of kStatusMalformed.
enum MalformedDetail : uint8_t {
  kShortHeader = 1,
  kBadLockKind = 2,
  kShortSelector = 3,
  kWrongDirection = 4,  // a read in a send, or a write or deletion in an exchange
  kBadType = 5,
  kBadCategory = 6,
  kShortRecord = 7,
  kTooManyMembers = 8,
};

struct Outcome {
  uint8_t status = kStatusOk;
  uint8_t detail = 0;
  uint8_t detail2 = 0;
  std::vector<uint8_t> reply;    // an exchange's reply packet
  bool changed = false;          // `next` holds the address book after the request
  bool passwordChecked = false;  // the request needed a password (not a bare lock query)
  DeviceState next;
};

// Carries out one request against `state`, which it does not change. With
// `exchange` the request reads (records, capacities, locks) and gets a reply;
// otherwise it writes and deletes.
Outcome ProcessRequest(const DeviceState& state, const uint8_t* request, size_t length, bool exchange);

// Removes the scramble from a password field (4 bytes, XOR with the key's
// bytes, low byte first) and returns the big-endian password.
uint32_t UnscramblePassword(const uint8_t* field, uint32_t key);

}  // namespace devicesim
