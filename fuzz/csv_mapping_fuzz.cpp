// How `trellis import` reads a CSV file it is given without the wizard,
// from memory: the separator and encoding found (or given), the title row
// matched against the presets of the well-known exports, the --map
// expressions a person writes, under the locale of the input's choosing,
// through to the records of every destination. It must never crash, hang
// or leak, and:
// - the dialect is one of the three separators and honours what was given
//   and a byte-order mark;
// - an expression that reads and names columns of the file is written back
//   (CCsvFieldMapping::Text) as an expression that reads, names the same
//   columns and gives the same field of the file's first rows;
// - a plan the import can go ahead with imports: every record passes the
//   destination's checks and is numbered 1, 2, 3 ...; every row is stored
//   or told as left out; a book with room for a few records gets the first
//   of them and the rest told as not fitting;
// - columns named by number ("#3") give the records columns assigned by
//   index give, as the wizard assigns them.
//
// The input: byte 0 the choices (bit 0 the title row, bit 1 the preset
// found, bits 2-3 the separator: found, comma, semicolon, tab; bits 4-6 the
// encoding: found, UTF-8, UTF-16LE, UTF-16BE, the locale's, WINDOWS-1252,
// KOI8-R, ISO-8859-2), byte 1 (bits 0-1 the destination, bits 2-4 the
// locale, bits 5-7 the preset when not found); then the mappings of the
// five fields in UTF-8, one a line (an empty line maps nothing), up to a NUL;
// the rest is the file.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "trellis/companion.h"
#include "trellis/core/record_checks.h"
#include "trellis/import/csv_mapped_import.h"
#include "trellis/import/csv_presets.h"

namespace {

using namespace trellis;

constexpr uint32_t kDestinations[] = {IMPORT_DEST_PCFAX, IMPORT_DEST_FAX, IMPORT_DEST_EMAIL, IMPORT_DEST_FAX_ONLY};
// Locales whose charsets the files of their countries are in, and the
// plain and UTF-8 ones.
constexpr const char* kLocales[] = {
    "C",           "en_US.UTF-8",     "de_DE.ISO-8859-1", "ru_RU.KOI8-R", "pl_PL.ISO-8859-2", "ja_JP.EUC-JP",
    "de_DE.UTF-8", "tr_TR.ISO-8859-9"};
constexpr int32_t kRoom = 2;

void UseLocale(size_t pick) {
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  setenv("LANG", kLocales[pick % std::size(kLocales)], 1);
}

std::optional<CCsvEncoding> Encoding(unsigned pick) {
  CCsvEncoding e;
  switch (pick) {
    case 1: e.encoding = CsvReadEncoding::utf8; break;
    case 2: e.encoding = CsvReadEncoding::utf16le; break;
    case 3: e.encoding = CsvReadEncoding::utf16be; break;
    case 4: e.encoding = CsvReadEncoding::locale; break;
    case 5: e.encoding = CsvReadEncoding::named, e.charset = "WINDOWS-1252"; break;
    case 6: e.encoding = CsvReadEncoding::named, e.charset = "KOI8-R"; break;
    case 7: e.encoding = CsvReadEncoding::named, e.charset = "ISO-8859-2"; break;
    default: return std::nullopt;
  }
  return e;
}

void CheckDialect(const CCsvDialect& d, const CCsvDialectChoice& choice, std::string_view file) {
  if (d.separator != u',' && d.separator != u';' && d.separator != u'\t') abort();
  if (choice.separator && (d.separator != *choice.separator || d.bSeparatorFound)) abort();
  if (choice.encoding) {
    if (d.encoding.foundBy != CsvEncodingFound::given || d.encoding.encoding != choice.encoding->encoding) abort();
    return;
  }
  const bool marked =
      file.substr(0, 3) == "\xEF\xBB\xBF" || file.substr(0, 2) == "\xFF\xFE" || file.substr(0, 2) == "\xFE\xFF";
  if (marked != (d.encoding.foundBy == CsvEncodingFound::byteOrderMark)) abort();
  if (d.encoding.foundBy == CsvEncodingFound::validUtf8 && !platform::IsValidUtf8(file)) abort();
}

// An expression written back reads as the same mapping.
void CheckWrittenBack(const std::u16string& text, const CCsvPlan& plan) {
  const CCsvParseResult parsed = ParseCsvMapping(text);
  if (parsed.fault != CsvMappingFault::none) {
    if (parsed.nPosition > text.size()) abort();
    return;
  }
  CCsvFieldMapping mapping;
  if (ResolveCsvMapping(parsed.expression, plan.columns, false, mapping).fault != CsvMappingFault::none) return;
  if (mapping.IsEmpty()) return;
  const std::u16string written = mapping.Text(plan.columns);
  const CCsvParseResult again = ParseCsvMapping(written);
  if (again.fault != CsvMappingFault::none) abort();
  CCsvFieldMapping back;
  if (ResolveCsvMapping(again.expression, plan.columns, false, back).fault != CsvMappingFault::none) abort();
  if (back.Text(plan.columns) != written) abort();
  CStringArray row;
  for (const std::u16string& value : plan.firstValues) row.Add(value);
  CStringArray titles;
  for (const std::u16string& title : plan.columns.titles) titles.Add(title);
  for (const bool multi : {false, true}) {
    if (mapping.Evaluate(row, multi) != back.Evaluate(row, multi)) abort();
    if (mapping.Evaluate(titles, multi) != back.Evaluate(titles, multi)) abort();
  }
}

template <typename Record, typename Check>
void ExpectSound(const CArray2<Record>& list, Check passes) {
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    if (GetNumber(list.GetAt(i)) != static_cast<uint16_t>(i + 1) || !passes(list.GetAt(i))) abort();
  }
}

int32_t Records(const CAbifData& book) {
  return book.m_MyFax.GetCount() + book.m_Fax.GetCount() + book.m_EMail.GetCount();
}

// A record without the time it was made at.
template <typename Record>
Record Timeless(Record r) {
  if constexpr (std::is_same_v<Record, CAbifMyFaxData>) r.tRegistered = 0;
  return r;
}

template <typename Record>
bool SameRecords(const CArray2<Record>& a, const CArray2<Record>& b, int32_t count) {
  if (a.GetCount() < count || b.GetCount() < count) return false;
  for (int32_t i = 0; i < count; ++i) {
    const Record x = Timeless(a.GetAt(i)), y = Timeless(b.GetAt(i));
    if (std::memcmp(&x, &y, sizeof x) != 0) return false;
  }
  return true;
}

bool SameRecords(const CAbifData& a, const CAbifData& b, int32_t count) {
  return SameRecords(a.m_MyFax, b.m_MyFax, std::min(count, a.m_MyFax.GetCount())) &&
         SameRecords(a.m_Fax, b.m_Fax, std::min(count, a.m_Fax.GetCount())) &&
         SameRecords(a.m_EMail, b.m_EMail, std::min(count, a.m_EMail.GetCount()));
}

// Imports the file as the complete `plan` says, checking what it made.
void CheckImport(std::string_view file, uint32_t destination, const CCsvPlan& plan, CImportOutcome& all) {
  const uint32_t rc = ImportPlannedCsvBytes(file, destination, plan, kNoLimit, all);
  if (rc == ABIF_E_MEMORY) return;
  if (rc != 0) abort();
  ExpectSound(all.records.m_MyFax, [](const CAbifMyFaxData& r) { return PassesPcFaxCheck(r); });
  ExpectSound(all.records.m_Fax, [](const CAbifFaxData& r) { return PassesFaxCheck(r); });
  ExpectSound(all.records.m_EMail, [](const CAbifEMailData& r) { return PassesEMailCheck(r); });
  const int64_t stored = static_cast<int64_t>(all.report.StoredPositions().size());
  if (stored != Records(all.records)) abort();
  if (stored + static_cast<int64_t>(all.report.Count()) != all.report.MetCount()) abort();

  CImportOutcome some;
  if (ImportPlannedCsvBytes(file, destination, plan, kRoom, some) != 0) abort();
  if (Records(some.records) != std::min(Records(all.records), kRoom)) abort();
  if (!SameRecords(all.records, some.records, kRoom)) abort();
  if (some.report.MetCount() != all.report.MetCount()) abort();
  if (some.report.Count() != all.report.Count() + static_cast<size_t>(Records(all.records) - Records(some.records))) {
    abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t choices = data[0], more = data[1];
  UseLocale(more >> 2 & 7);
  std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
  const size_t end = rest.find('\0');
  const std::string_view mappings = end == std::string_view::npos ? std::string_view() : rest.substr(0, end);
  const std::string_view file = end == std::string_view::npos ? rest : rest.substr(end + 1);

  CCsvImportRequest request;
  request.bTitleRow = (choices & 1) != 0;
  request.bFindPreset = (choices & 2) != 0;
  static constexpr char16_t kSeparators[] = {u',', u';', u'\t'};
  if ((choices >> 2 & 3) != 0) request.dialect.separator = kSeparators[(choices >> 2 & 3) - 1];
  request.dialect.encoding = Encoding(choices >> 4 & 7);
  const auto presets = CsvPresets();
  const size_t presetPick = more >> 5 & 7;
  request.nPreset = presetPick < presets.size() ? presets[presetPick].nId : TRELLIS_CSV_PRESET_NONE;
  size_t slot = 0;
  for (size_t at = 0; at <= mappings.size() && slot < kImportSlotCount; ++slot) {
    const size_t eol = std::min(mappings.find('\n', at), mappings.size());
    const std::string_view line = mappings.substr(at, eol - at);
    if (!line.empty()) request.mappings[slot] = platform::Utf8ToUtf16(line);
    at = eol + 1;
  }
  const uint32_t destination = kDestinations[more & 3];

  CCsvPlan plan;
  const uint32_t rc = PlanCsvImportBytes(file, destination, request, plan);
  if (rc == ABIF_E_MEMORY) return 0;
  if (rc != 0) abort();
  CheckDialect(plan.dialect, request.dialect, file);
  if (plan.bPresetFound && (!request.bFindPreset || FindCsvPreset(plan.nPreset) == nullptr)) abort();
  for (const auto& m : request.mappings) {
    if (m) CheckWrittenBack(*m, plan);
  }
  if (!plan.IsComplete()) return 0;
  CImportOutcome byPlan;
  CheckImport(file, destination, plan, byPlan);

  // The same columns by number and by index.
  if (plan.bMultiValued || plan.columns.nCount <= 0) return 0;
  CCsvImportRequest numbered = request, indexed = request;
  numbered.bFindPreset = indexed.bFindPreset = false;
  numbered.nPreset = indexed.nPreset = TRELLIS_CSV_PRESET_NONE;
  numbered.dialect.separator = indexed.dialect.separator = plan.dialect.separator;
  for (size_t i = 0; i < kImportSlotCount; ++i) {
    numbered.mappings[i].reset();
    indexed.mappings[i].reset();
    const int32_t column = static_cast<int32_t>((i * 7 + choices) % static_cast<size_t>(plan.columns.nCount));
    if (i > 1 && (more & (1u << i)) == 0) continue;
    numbered.mappings[i] = u"#" + platform::Utf8ToUtf16(std::to_string(column + 1));
    indexed.columns.anColumn[i] = column;
  }
  CCsvPlan byNumber, byIndex;
  if (PlanCsvImportBytes(file, destination, numbered, byNumber) != 0) return 0;
  if (PlanCsvImportBytes(file, destination, indexed, byIndex) != 0) abort();
  if (byNumber.IsComplete() != byIndex.IsComplete()) abort();
  if (!byNumber.IsComplete()) return 0;
  CImportOutcome a, b;
  if (ImportPlannedCsvBytes(file, destination, byNumber, kNoLimit, a) != 0) return 0;
  if (ImportPlannedCsvBytes(file, destination, byIndex, kNoLimit, b) != 0) abort();
  if (Records(a.records) != Records(b.records) || !SameRecords(a.records, b.records, Records(a.records))) abort();
  if (a.report.Count() != b.report.Count()) abort();
  return 0;
}
