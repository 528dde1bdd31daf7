#include "trellis/import/csv_mapped_import.h"

#include <algorithm>

#include "platform/text.h"
#include "trellis/companion.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/file_operation.h"
#include "trellis/import/csv_presets.h"

namespace trellis {

namespace {

bool IsBlank(const CStringArray& record) {
  return record.GetSize() == 0 || (record.GetSize() == 1 && record[0].empty());
}

void OpenWithDialect(CCSVFile& file, const CCsvDialect& dialect, uint32_t* rc) {
  file.SetSeparator(dialect.separator);
  *rc = file.UseEncoding(dialect.encoding.encoding, dialect.encoding.charset);
}

// The titles (the file's first record, with `titled`) and the first entry's
// row (the first record after them that is not a blank line) of a file
// opened and read in its dialect.
uint32_t ReadFirstRecords(CCSVFile& file, bool titled, std::vector<std::u16string>& titles,
                          std::vector<std::u16string>& values) {
  CStringArray record;
  int32_t n = file.ReadRecord(record);
  if (titled && n >= 0) {
    titles = record.ToVector();
    n = file.ReadRecord(record);
  }
  while (n >= 0 && IsBlank(record)) n = file.ReadRecord(record);
  if (n == kCsvOutOfMemory) return ABIF_E_MEMORY;
  if (n >= 0) values = record.ToVector();
  return 0;
}

CCsvFieldMapping OneColumn(int32_t column) {
  CCsvFieldMapping mapping;
  CCsvResolvedPiece piece;
  piece.bColumn = true;
  piece.choices.push_back(CCsvSource{column, -1, {}});
  CCsvResolvedAlternative alternative;
  alternative.pieces.push_back(std::move(piece));
  mapping.alternatives.push_back(std::move(alternative));
  return mapping;
}

void PlanField(const CImportSlot& slot, size_t index, const CCsvImportRequest& request, const CCsvPreset* preset,
               CCsvPlan& plan) {
  CCsvPlannedField& field = plan.fields[index];
  const int32_t column = request.columns.anColumn[index];
  if (request.mappings[index] || column >= 0) {
    if (slot.field == ImportField::none) {
      field.fault = CsvMappingFault::noSuchField;
      return;
    }
    if (!request.mappings[index]) {
      field.origin = CsvFieldOrigin::column;
      field.mapping = OneColumn(column);
      return;
    }
    field.origin = CsvFieldOrigin::given;
    const CCsvParseResult parsed = ParseCsvMapping(*request.mappings[index]);
    if (parsed.fault != CsvMappingFault::none) {
      field.fault = parsed.fault;
      field.nFaultPosition = static_cast<int32_t>(std::min<size_t>(parsed.nPosition, INT32_MAX));
      return;
    }
    const CCsvResolveFault fault = ResolveCsvMapping(parsed.expression, plan.columns, false, field.mapping);
    field.fault = fault.fault;
    field.faultText = fault.text;
    return;
  }
  const char16_t* presetMapping = preset != nullptr ? CsvPresetMapping(*preset, slot.field) : nullptr;
  if (presetMapping != nullptr) {
    // The presets' mappings are the library's own and always read.
    (void)ResolveCsvMapping(ParseCsvMapping(presetMapping).expression, plan.columns, true, field.mapping);
    if (!field.mapping.IsEmpty()) field.origin = CsvFieldOrigin::preset;
  }
  if (field.mapping.IsEmpty() && slot.bRequired) field.fault = CsvMappingFault::notMapped;
}

// Whether every field is one column taken as it stands, and so the rows
// can be read as the wizard reads an assignment; the assignment then.
bool AsAssignment(const CCsvPlan& plan, CColumnAssignment& columns) {
  if (plan.bMultiValued) return false;
  for (size_t i = 0; i < plan.fields.size(); ++i) {
    const CCsvFieldMapping& m = plan.fields[i].mapping;
    columns.anColumn[i] = -1;
    if (!m.IsEmpty() && !m.IsPlainColumn(&columns.anColumn[i])) return false;
  }
  return true;
}

void AppendQuoted(std::string& out, std::u16string_view text) {
  out.push_back('"');
  const std::string bytes = platform::Utf16ToUtf8(text);
  for (char c : bytes) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

// The fields of every row, made as the plan maps them, as the rows of a
// CSV text of five columns in UTF-8: one row for every record of the file,
// so that the engine tells each row left out by its place in the file. A
// field is written as the engine reads it back: quoted, its quotes doubled,
// its line breaks as they are.
uint32_t MapRows(CCSVFile& file, const CCsvPlan& plan, std::string& text) {
  CStringArray row;
  bool first = true;
  for (;;) {
    const int32_t n = file.ReadRecord(row);
    if (n == kCsvOutOfMemory) return ABIF_E_MEMORY;
    if (n < 0) return 0;
    const bool title = first && plan.bTitleRow;
    first = false;
    if (title || IsBlank(row)) {
      text.push_back('\n');
      continue;
    }
    for (size_t i = 0; i < plan.fields.size(); ++i) {
      if (i > 0) text.push_back(',');
      AppendQuoted(text, plan.fields[i].mapping.Evaluate(row, plan.bMultiValued));
    }
    text.push_back('\n');
  }
}

// The plan of a file opened (from a file or from memory) whose dialect
// `plan` holds already: its titles and first row, its preset and the
// mapping of every field.
uint32_t PlanOpenedCsv(CCSVFile& file, uint32_t destination, const CCsvImportRequest& request, CCsvPlan& plan) {
  const CImportDestination* dest = FindImportDestination(destination);
  plan.bTitleRow = request.bTitleRow;
  try {
    uint32_t rc = 0;
    OpenWithDialect(file, plan.dialect, &rc);
    if (rc == 0) rc = ReadFirstRecords(file, request.bTitleRow, plan.columns.titles, plan.firstValues);
    if (rc != 0) return rc;
    plan.columns.bTitled = request.bTitleRow;
    plan.columns.nCount = static_cast<int32_t>(std::max(plan.columns.titles.size(), plan.firstValues.size()));
    const CCsvPreset* preset = nullptr;
    if (request.bFindPreset) {
      preset = request.bTitleRow ? MatchCsvPreset(plan.columns.titles) : nullptr;
      plan.bPresetFound = preset != nullptr;
    } else {
      preset = FindCsvPreset(request.nPreset);
    }
    plan.nPreset = preset != nullptr ? preset->nId : 0;
    plan.bMultiValued = preset != nullptr && preset->bMultiValued;
    for (size_t i = 0; i < dest->aSlot.size(); ++i) PlanField(dest->aSlot[i], i, request, preset, plan);
  } catch (const std::bad_alloc&) {
    return ABIF_E_MEMORY;
  }
  return 0;
}

// The rows of a file opened (its dialect not yet set) imported as a
// complete `plan` says: read as the wizard reads an assignment where every
// field is one column, else mapped row by row first.
uint32_t ImportOpenedCsv(CCSVFile& file, uint32_t destination, const CCsvPlan& plan, int32_t room,
                         CImportOutcome& outcome) {
  CCsvImportOptions options;
  options.bFirstRowIsTitle = plan.bTitleRow;
  options.nRoom = room;
  if (AsAssignment(plan, options.columns)) {
    options.separator = plan.dialect.separator;
    options.encoding = plan.dialect.encoding.encoding;
    if (options.encoding == CsvReadEncoding::named) options.charset = plan.dialect.encoding.charset;
    return ImportCsvRows(file, destination, options, outcome);
  }
  std::string text;
  uint32_t rc = 0;
  OpenWithDialect(file, plan.dialect, &rc);
  if (rc == 0) rc = MapRows(file, plan, text);
  if (rc != 0) return rc;
  // The mapped rows are read as the wizard reads its five assigned columns.
  for (size_t i = 0; i < plan.fields.size(); ++i) {
    options.columns.anColumn[i] = plan.fields[i].mapping.IsEmpty() ? -1 : static_cast<int32_t>(i);
  }
  options.encoding = CsvReadEncoding::utf8;
  CCSVFile mapped;
  mapped.OpenBytes(text);
  return RunFileOperation(mapped, LOG_IMP, "ImportPlannedCsv",
                          [&] { return ImportCsvRows(mapped, destination, options, outcome); });
}

}  // namespace

bool CCsvPlan::IsComplete() const {
  return std::all_of(fields.begin(), fields.end(),
                     [](const CCsvPlannedField& f) { return f.fault == CsvMappingFault::none; }) &&
         !fields[0].mapping.IsEmpty() && !fields[1].mapping.IsEmpty();
}

uint32_t PlanCsvImport(std::u16string_view path, uint32_t destination, const CCsvImportRequest& request,
                       CCsvPlan& plan) {
  if (FindImportDestination(destination) == nullptr) return TRELLIS_E_OPTION;
  const std::string path8 = platform::Utf16ToUtf8(path);
  if (const uint32_t rc = CheckSourceFile(path8)) return rc;
  plan = CCsvPlan();
  try {
    if (const uint32_t rc = FindCsvDialectOfFile(path8, request.dialect, plan.dialect)) return rc;
  } catch (const std::bad_alloc&) {
    return ABIF_E_MEMORY;
  }
  CCSVFile file;
  return RunFileOperation(file, LOG_IMP, "PlanCsvImport", [&]() -> uint32_t {
    return ReadSourceCsv(file, path8, [&] { return PlanOpenedCsv(file, destination, request, plan); });
  });
}

uint32_t PlanCsvImportBytes(std::string_view bytes, uint32_t destination, const CCsvImportRequest& request,
                            CCsvPlan& plan) {
  if (FindImportDestination(destination) == nullptr) return TRELLIS_E_OPTION;
  plan = CCsvPlan();
  try {
    plan.dialect = FindCsvDialect(bytes, request.dialect);
  } catch (const std::bad_alloc&) {
    return ABIF_E_MEMORY;
  }
  CCSVFile file;
  file.OpenBytes(bytes);
  return RunFileOperation(file, LOG_IMP, "PlanCsvImport",
                          [&]() -> uint32_t { return PlanOpenedCsv(file, destination, request, plan); });
}

uint32_t ImportPlannedCsv(std::u16string_view path, uint32_t destination, const CCsvPlan& plan, int32_t room,
                          CImportOutcome& outcome) {
  if (!plan.IsComplete()) return TRELLIS_E_OPTION;
  g_DumpLog.Info(LOG_IMP, "ImportPlannedCsv: Start\n");
  CCSVFile file;
  const uint32_t rc = RunFileOperation(file, LOG_IMP, "ImportPlannedCsv", [&]() -> uint32_t {
    return ReadSourceCsv(file, platform::Utf16ToUtf8(path),
                         [&] { return ImportOpenedCsv(file, destination, plan, room, outcome); });
  });
  g_DumpLog.Result(rc == 0, LOG_IMP, "ImportPlannedCsv: End(0x%x)\n", rc);
  return rc;
}

uint32_t ImportPlannedCsvBytes(std::string_view bytes, uint32_t destination, const CCsvPlan& plan, int32_t room,
                               CImportOutcome& outcome) {
  if (!plan.IsComplete()) return TRELLIS_E_OPTION;
  CCSVFile file;
  file.OpenBytes(bytes);
  return RunFileOperation(file, LOG_IMP, "ImportPlannedCsv",
                          [&] { return ImportOpenedCsv(file, destination, plan, room, outcome); });
}

}  // namespace trellis
