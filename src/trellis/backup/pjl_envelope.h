// The PJL envelope of a backup file: it makes the file a printer job that
// switches the device into its download language before the header and
// payload, and back out after them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

#include "trellis/backup/cpab_file.h"

namespace trellis {

// The Universal Exit Language command: ESC "%-12345X".
inline constexpr char kUniversalExit[] = "\x1B%-12345X";
constexpr size_t kUniversalExitSize = sizeof kUniversalExit - 1;  // 9

// The moment of a backup as the envelope and header carry it: local time,
// "%Y%m%d%H%M" (12 digits).
std::string BackupTimeStamp(std::time_t when);

// The command and the four PJL lines, the last of which enters the
// download language.
void WriteEnvelopeHead(CPabFile& file, const std::string& stamp);
// The closing command.
void WriteEnvelopeTail(CPabFile& file);

// Reads the command and every "@" line up to and including the one that
// enters the download language; other lines (comments, empty "@PJL") are
// skipped however many there are. ABIF_E_FORMAT for anything else or the
// end of the file.
uint32_t ReadEnvelopeHead(CPabFile& file);
// ABIF_E_FORMAT unless the next 9 bytes are the closing command.
uint32_t ReadEnvelopeTail(CPabFile& file);

}  // namespace trellis
