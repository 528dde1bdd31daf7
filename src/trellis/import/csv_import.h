// The import engine's CSV side: the first record of a file for the wizard's
// column choice, and the whole file turned into address records.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "trellis/core/cabif_data.h"
#include "trellis/csv/ccsv_file.h"
#include "trellis/csv/cstring_array.h"
#include "trellis/import/import_slots.h"

namespace trellis {

// Reads the first record of the CSV file at `path` into `fields`. Returns 0,
// the Windows error code of the file, ABIF_E_FAIL for a UTF-16 file or
// ABIF_E_MEMORY. An empty file gives 0 and no fields.
uint32_t ReadCsvFirstLine(std::u16string_view path, CStringArray& fields);

// Empties `target` and fills the list of `destination` with one record per
// acceptable row, numbered 1, 2, 3 ... in file order. The MyFax, Fax and
// EMail lists of `target` lose their limits: the limits that count are
// applied when the user picks the records. With `firstRowIsTitle` the first
// record is never a row. Returns 0 when the file was read to its end (rows
// that fail the checks are skipped silently), the Windows error code of the
// file, ABIF_E_FAIL for a UTF-16 file or ABIF_E_MEMORY; records read before
// a failure stay in `target`.
uint32_t ReadCsvAll(std::u16string_view path, uint32_t destination, CAbifData& target, const CColumnAssignment& columns,
                    bool firstRowIsTitle);

// ReadCsvAll on a source already opened and past its encoding check (a file,
// or bytes in memory). At most `room` records are made: the rows beyond it
// whose records pass the checks are told to the report as left out for a
// full list, after every other row left out. Returns 0 at the end of the
// source or ABIF_E_MEMORY; a file error comes as the file's exception (the
// records of the rows before it stay).
uint32_t ReadCsvRows(CCSVFile& file, uint32_t destination, CAbifData& target, const CColumnAssignment& columns,
                     bool firstRowIsTitle, int32_t room = kNoLimit);

// The decimal reading of a communication mode column: optional blanks and
// sign, then digits up to the first other character; 0 when there are none.
// Values beyond the 32-bit range are held at its ends.
int32_t ParseDecimal(std::u16string_view text);
int32_t ParseDecimal(std::string_view text);

}  // namespace trellis
