// Where the device's book is kept before anything writes to it: one backup
// file per write in $XDG_STATE_HOME/varno/backups, named after the moment
// in UTC (device-yyyyMMdd-HHmmss.pab), readable by its owner only, the
// newest 20 kept. Plain C++ without Qt, so that every program that writes
// the device can keep its backups the same way.
#pragma once
#include <ctime>
#include <string>
#include <vector>

namespace varno {

inline constexpr int kDeviceBackupsKept = 20;

// $XDG_STATE_HOME/varno/backups; empty when no home folder is known.
std::string DeviceBackupFolder();

// Makes the folder (only its owner may enter it) and returns the path of a
// new backup taken at `now`; a second backup within the same second gets
// "-2", "-3" ... before the extension. Empty, with the reason in `error`,
// when the folder cannot be made.
std::string NewDeviceBackupPath(std::time_t now, std::string* error);

// Once the backup at `path` is written: only its owner may read it, and of
// the backups in its folder the newest kDeviceBackupsKept stay.
void FinishDeviceBackup(const std::string& path);

// "yyyyMMdd-HHmmss" of `now` in UTC.
std::string UtcStamp(std::time_t now);

// The backups in the folder, oldest first.
std::vector<std::string> ListDeviceBackups(const std::string& folder);

}  // namespace varno
