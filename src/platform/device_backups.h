// The backups of the device's address book that are taken before every
// write to the device, so that a write that went wrong can be undone: where
// they live ($XDG_STATE_HOME/varno/backups), how they are named
// (device-<UTC yyyyMMdd-HHmmss>.pab) and how many are kept (the newest 20).
// The trellis command and the companion editor share the folder and its
// rules.
#pragma once
#include <cstdint>
#include <ctime>
#include <set>
#include <string>
#include <vector>

namespace platform {

constexpr int kKeptDeviceBackups = 20;

// $XDG_STATE_HOME/varno/backups; empty when no home folder is known.
std::string DeviceBackupFolder();

// Makes the folder (for its owner alone) and claims in it the name of a
// backup taken at `when`: device-<UTC yyyyMMdd-HHmmss>.pab, or with -2,
// -3 ... before ".pab" when another backup of the same second has it. The
// name is claimed by an empty file (0600) that the backup then replaces, so
// two writers at once never share a name. 0 or the Windows error code.
uint32_t ClaimDeviceBackupName(std::time_t when, std::string* path);

// The backups in the folder, oldest first (by the time in their names).
std::vector<std::string> ListDeviceBackups();

// Removes the backups older than the newest `keep`, except those that
// `spare` names: they stay whatever their age (a clock set back must not
// cost the backup just taken).
void PruneDeviceBackups(const std::set<std::string>& spare, int keep = kKeptDeviceBackups);

}  // namespace platform
