// Writing one list of an address book to a CSV file.
#pragma once
#include <cstdint>
#include <string>

#include "trellis/core/cabif_data.h"
#include "trellis/csv/cstring_array.h"

namespace trellis {

// The columns of one exported record (EXPORT_KIND_* decides which list).
void ExportColumns(const CAbifMyFaxData& record, CStringArray& columns);
void ExportColumns(const CAbifFaxData& record, CStringArray& columns);
void ExportColumns(const CAbifEMailData& record, CStringArray& columns);

// Writes the list of `kind` to the file at `path` (UTF-8) in the system's
// ANSI code page, one line per record in the list's order, no title line.
// Another kind writes an empty file. The file is replaced as a whole: when
// anything fails, the old file stays as it was. Returns 0, the Windows error
// code of the file (logged with the exception's cause) or ABIF_E_MEMORY.
uint32_t ExportCsv(const std::string& path, uint32_t kind, const CAbifData& book);

}  // namespace trellis
