#include "trellis/backup/cpab_util.h"

#include <new>

#include "platform/clock.h"
#include "platform/file.h"
#include "trellis/backup/backup_file.h"
#include "trellis/backup/cpab_file.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/file_operation.h"

namespace trellis {

namespace {}  // namespace

uint32_t CPabUtil::DoBackup(const std::string& path, const CAbifData& book) {
  return DoBackup(path, book, BackupKeysSetting(), platform::WallClock());
}

uint32_t CPabUtil::DoBackup(const std::string& path, const CAbifData& book, const CBackupKeys& keys, std::time_t when) {
  CPabFile file;
  return RunFileOperation(file, LOG_GBK, "CPabUtil::DoBackup", [&]() -> uint32_t {
    platform::CFileException error;
    if (file.OpenForReplacing(path, &error) != 0) throw error;
    const uint32_t result = WriteBackupFile(file, book, keys, when);
    if (result != 0) {
      file.Abort();  // nothing was written; the previous backup stays
      return result;
    }
    file.Close();
    return 0;
  });
}

uint32_t CPabUtil::DoRestore(const std::string& path, CAbifData& book) {
  return DoRestore(path, book, BackupKeySetting());
}

uint32_t CPabUtil::DoRestore(const std::string& path, CAbifData& book, const CBackupKey& key) {
  CPabFile file;
  return RunFileOperation(file, LOG_GBK, "CPabUtil::DoRestore", [&]() -> uint32_t {
    platform::CFileException error;
    if (file.OpenForReading(path, &error) != 0) throw error;
    const uint32_t result = ReadBackupFile(file, book, key);
    file.Close();
    return result;
  });
}

}  // namespace trellis
