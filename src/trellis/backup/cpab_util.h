// The backup and restore operations behind Abif_PabBackup and
// Abif_PabRestore: open the file, hand it to the writer or reader, close it,
// and turn every failure into a result code. File errors are logged with
// their cause, operating-system code and file name.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>

#include "trellis/backup/backup_key.h"
#include "trellis/core/cabif_data.h"

namespace trellis {

class CPabUtil {
 public:
  // Backs up the device part of `book` to `path` (UTF-8) with the keys of
  // the library's settings. The previous file at `path` stays whole until
  // the new backup is complete; on any failure it is left as it was.
  static uint32_t DoBackup(const std::string& path, const CAbifData& book);
  static uint32_t DoBackup(const std::string& path, const CAbifData& book, const CBackupKeys& keys, std::time_t when);

  // Refills `book` from the backup at `path`, opened denying nothing.
  static uint32_t DoRestore(const std::string& path, CAbifData& book);
  static uint32_t DoRestore(const std::string& path, CAbifData& book, const CBackupKey& key);
};

}  // namespace trellis
