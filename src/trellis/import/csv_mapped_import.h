// The import of a CSV file as people have them, without the wizard: its
// dialect found (csv_dialect.h), its title row matched against the presets
// of the well-known exports (csv_presets.h), and each field of an entry made
// of the columns a mapping names (csv_mapping.h). The rows then go through
// the engine's rules like any other: where every field is one column taken
// as it stands, they are read exactly as the wizard reads that assignment.
//
//   CCsvPlan plan;
//   uint32_t rc = PlanCsvImport(path, IMPORT_DEST_PCFAX, request, plan);
//   if (rc == 0 && plan.IsComplete()) rc = ImportPlannedCsv(path, IMPORT_DEST_PCFAX, plan, outcome);
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "trellis/csv/csv_dialect.h"
#include "trellis/import/csv_mapping.h"
#include "trellis/import/direct_import.h"
#include "trellis/import/import_slots.h"

namespace trellis {

// What the caller settles of an import; the rest is found.
struct CCsvImportRequest {
  CCsvDialectChoice dialect;
  bool bTitleRow = false;
  bool bFindPreset = false;
  uint32_t nPreset = 0;  // TRELLIS_CSV_PRESET_*, unless found
  std::array<std::optional<std::u16string>, kImportSlotCount> mappings;
  CColumnAssignment columns;
};

// Where a field's mapping comes from (the values of TRELLIS_CSV_ORIGIN_*).
enum class CsvFieldOrigin : uint32_t { none = 0, column = 1, given = 2, preset = 3 };

struct CCsvPlannedField {
  CsvFieldOrigin origin = CsvFieldOrigin::none;
  CCsvFieldMapping mapping;
  CsvMappingFault fault = CsvMappingFault::none;
  int32_t nFaultPosition = -1;  // a syntax fault: where in the caller's mapping
  std::u16string faultText;     // the title or number that names no column
};

struct CCsvPlan {
  CCsvDialect dialect;
  CCsvColumns columns;
  std::vector<std::u16string> firstValues;  // the first entry's row
  uint32_t nPreset = 0;
  bool bPresetFound = false;
  bool bMultiValued = false;  // the preset's program joins several values with " ::: "
  bool bTitleRow = false;
  std::array<CCsvPlannedField, kImportSlotCount> fields;

  // The name and the number or address have a mapping, and no field a fault.
  bool IsComplete() const;
};

// Reads the dialect and the first two records of the file at `path` and
// settles how each field of `destination` would be made. Returns 0 (faults
// of the mappings are in the plan), the Windows error code of the file,
// ABIF_E_FAIL (a UTF-16 file read as the wizard reads), TRELLIS_E_OPTION
// (a charset iconv does not know, a destination of none) or ABIF_E_MEMORY.
uint32_t PlanCsvImport(std::u16string_view path, uint32_t destination, const CCsvImportRequest& request,
                       CCsvPlan& plan);
// The same for the whole of a file's bytes in memory.
uint32_t PlanCsvImportBytes(std::string_view bytes, uint32_t destination, const CCsvImportRequest& request,
                            CCsvPlan& plan);

// Imports the rows of the file as `plan` says, making records for at most
// `room` of them (CCsvImportOptions::nRoom). TRELLIS_E_OPTION for a plan
// that is not complete; else what ImportCsvFile returns.
uint32_t ImportPlannedCsv(std::u16string_view path, uint32_t destination, const CCsvPlan& plan, int32_t room,
                          CImportOutcome& outcome);
// The same for the bytes `plan` was made of.
uint32_t ImportPlannedCsvBytes(std::string_view bytes, uint32_t destination, const CCsvPlan& plan, int32_t room,
                               CImportOutcome& outcome);

}  // namespace trellis
