// A whole backup file: PJL envelope, 64-byte header, enciphered payload,
// closing command.
#pragma once
#include <cstdint>
#include <ctime>

#include "trellis/backup/backup_key.h"
#include "trellis/backup/cpab_file.h"
#include "trellis/core/cabif_data.h"

namespace trellis {

// Writes the device part of `book` to a file open for writing, stamped with
// `when`. The payload is built before the first byte is written, so a book
// that cannot be backed up leaves the file untouched. File errors raise
// platform::CFileException.
uint32_t WriteBackupFile(CPabFile& file, const CAbifData& book, const CBackupKeys& keys, std::time_t when);

// Reads a backup file into `book` (emptied once the envelope and header have
// been accepted and the payload read in full; sorted on success). Returns 0,
// ABIF_E_FORMAT, ABIF_E_FAIL or ABIF_E_LIMIT; file errors raise
// platform::CFileException.
uint32_t ReadBackupFile(CPabFile& file, CAbifData& book, const CBackupKey& key);

}  // namespace trellis
