// The 7-byte Blowfish key of the backup file's payload. Every copy of the
// product must use the same key to read each other's backups, so it is a
// setting ([Backup] Key in the library's settings file, 14 hex digits, the
// first pair being the first key byte) whose default is the product's
// built-in key; sites that want their own key set it on every installation.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "trellis/protocol/command_header.h"

namespace trellis {

using CBackupKey = std::array<uint8_t, 7>;

extern const CBackupKey kDefaultBackupKey;

// Fourteen hex digits (either case, nothing else) as key bytes.
std::optional<CBackupKey> ParseBackupKey(std::string_view hex);

// [Backup] Key of the given settings file; the default when the key is
// absent. A value that is not 14 hex digits is logged (without its value)
// and the default is used, so that a typing error never produces backups
// no other installation can read without saying so.
CBackupKey BackupKeyFromProfile(const std::string& iniPath);

// The same from the library's own settings file.
CBackupKey BackupKeySetting();

// Everything a backup needs from the settings: the payload's cipher key and
// the device's scramble key for the password field of every packet.
struct CBackupKeys {
  CBackupKey cipher = kDefaultBackupKey;
  uint32_t scramble = kDefaultScrambleKey;
};

// Both from the library's settings file.
CBackupKeys BackupKeysSetting();

}  // namespace trellis
