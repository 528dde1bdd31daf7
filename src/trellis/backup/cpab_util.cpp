#include "trellis/backup/cpab_util.h"

#include <new>

#include "platform/file.h"
#include "trellis/backup/backup_file.h"
#include "trellis/backup/cpab_file.h"
#include "trellis/core/dump_log.h"

namespace trellis {

namespace {

void LogFileError(const char* operation, const platform::CFileException& e) {
  g_DumpLog.Error(LOG_GBK, "CPabUtil::%s: (%d, 0x%x, %s)\n", operation, static_cast<int>(e.m_cause), e.m_lOsError,
                  e.m_strFileName.c_str());
}

// A file exception always names a Windows error; should one come without,
// the caller still gets a failure rather than success.
uint32_t FileErrorResult(const platform::CFileException& e) {
  return e.m_lOsError != 0 ? e.m_lOsError : ABIF_E_FAIL;
}

}  // namespace

uint32_t CPabUtil::DoBackup(const std::string& path, const CAbifData& book) {
  return DoBackup(path, book, BackupKeysSetting(), std::time(nullptr));
}

uint32_t CPabUtil::DoBackup(const std::string& path, const CAbifData& book, const CBackupKeys& keys,
                            std::time_t when) {
  CPabFile file;
  try {
    platform::CFileException error;
    const uint32_t rc = file.OpenForReplacing(path, &error);
    if (rc != 0) throw error;
    const uint32_t result = WriteBackupFile(file, book, keys, when);
    if (result != 0) {
      file.Abort();  // nothing was written; the previous backup stays
      return result;
    }
    file.Close();
    return 0;
  } catch (const platform::CFileException& e) {
    LogFileError("DoBackup", e);
    file.Abort();
    return FileErrorResult(e);
  } catch (const std::bad_alloc&) {
    file.Abort();
    return ABIF_E_MEMORY;
  }
}

uint32_t CPabUtil::DoRestore(const std::string& path, CAbifData& book) {
  return DoRestore(path, book, BackupKeySetting());
}

uint32_t CPabUtil::DoRestore(const std::string& path, CAbifData& book, const CBackupKey& key) {
  CPabFile file;
  try {
    platform::CFileException error;
    const uint32_t rc = file.OpenForReading(path, &error);
    if (rc != 0) throw error;
    const uint32_t result = ReadBackupFile(file, book, key);
    file.Close();
    return result;
  } catch (const platform::CFileException& e) {
    LogFileError("DoRestore", e);
    file.Abort();
    return FileErrorResult(e);
  } catch (const std::bad_alloc&) {
    file.Abort();
    return ABIF_E_MEMORY;
  }
}

}  // namespace trellis
