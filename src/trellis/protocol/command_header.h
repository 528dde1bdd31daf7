// The command header that opens every request: item count, lock kind and
// the scrambled password field.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "trellis/protocol/packet_io.h"

namespace trellis {

// The scramble key shared with the device firmware when the settings file
// names none ([Device] ScrambleKey).
constexpr uint32_t kDefaultScrambleKey = 0x9E3779B9;

// [Device] ScrambleKey of the library's settings file, else the default.
uint32_t ScrambleKeySetting();
// The same from a given settings file.
uint32_t ScrambleKeyFromProfile(const std::string& iniPath);

// What every request carries to prove its right to the device.
struct RequestAuth {
  uint16_t lockKind = 0;  // LOCK_NONE, LOCK_PANEL or LOCK_SCANFAX
  uint16_t password = 0;  // the user's 4-digit number; 0 without a lock
  uint32_t scrambleKey = kDefaultScrambleKey;
};

// XORs 1 to 4 bytes in place with the key's bytes, low byte first (the bytes
// read as a little-endian word). False for no bytes or more than four.
bool ScrambleField(uint8_t* bytes, size_t count, uint32_t key);

// Appends the 10-byte header. Returns 0, or ABIF_E_FAIL when the password
// field could not be scrambled (logged) or the buffer cannot hold the header.
uint32_t PutCommandHeader(CPacketWriter& writer, uint16_t itemCount, const RequestAuth& auth);

// Appends a 6-byte item selector.
bool PutSelector(CPacketWriter& writer, uint8_t category, uint8_t type, uint16_t start, uint16_t count);

}  // namespace trellis
