// The import without the wizard on arbitrary input, from memory: CSV rows
// under any separator, encoding and assignment, vCard files and the rows of
// a Thunderbird book, every contact or some chosen by name, into a book of
// small limits. It must never crash, hang or leak; every record it keeps
// passes the import's checks and is numbered 1, 2, 3 ...; every row or
// contact it reads is kept or told as left out with a known reason; and the
// book holds no more than its limit, the rest told as left out.
//
// The first byte: bits 0-1 the source (CSV, vCard, Thunderbird rows, CSV
// again with the title row), bits 2-3 the destination, bits 4-7 the source's
// options (CSV: separator and encoding; contacts: chosen by name or all).
// The second picks the locale (fuzz_locale.h), the next five the CSV
// columns (csv_columns.h: missing, shared, beyond the rows). The rest is
// the source's bytes; Thunderbird rows as the thunderbird target reads them
// (rows separated by 0x1E, fields by 0x1F, the first field naming the
// table: "c", "p", "l" or "m").
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "csv_columns.h"
#include "fuzz_locale.h"
#include "thunderbird_rows_text.h"
#include "trellis/companion.h"
#include "trellis/core/field_rules.h"
#include "trellis/core/record_checks.h"
#include "trellis/import/direct_import.h"
#include "trellis/sources/source_libraries.h"
#include "trellis/sources/thunderbird_rows.h"

namespace {

using namespace trellis;

constexpr uint32_t kDestinations[] = {IMPORT_DEST_FAX, IMPORT_DEST_PCFAX, IMPORT_DEST_EMAIL, IMPORT_DEST_FAX_ONLY};
constexpr int32_t kLimit = 16;

std::shared_ptr<CContactBook> ThunderbirdBook(std::string_view text) {
  CThunderbirdRows rows(false);
  fuzzinput::AddRows(rows, text);
  auto book = std::make_shared<CContactBook>();
  rows.Build(*book);
  return book;
}

// Two names the book offers, in any case, and one it does not.
std::vector<std::u16string> SomeNames(const CContactBook& book) {
  std::vector<std::u16string> names;
  for (uint32_t i = 0; i < book.Count() && names.size() < 2; ++i) {
    if (book.Entry(i).bListed)
      names.push_back(QString::fromStdU16String(book.DisplayName(i)).toUpper().toStdU16String());
  }
  names.push_back(u"\u00A0no such contact ");
  return names;
}

CCsvImportOptions CsvOptions(uint8_t bits, bool title, const CColumnAssignment& columns) {
  CCsvImportOptions options;
  static constexpr char16_t kSeparators[] = {u',', u';', u'\t', u','};
  static constexpr CsvReadEncoding kEncodings[] = {CsvReadEncoding::asTheWizard, CsvReadEncoding::utf8,
                                                   CsvReadEncoding::utf16le, CsvReadEncoding::named};
  options.separator = kSeparators[bits & 3];
  options.encoding = kEncodings[(bits >> 2) & 3];
  if (options.encoding == CsvReadEncoding::named) options.charset = "windows-1252";
  options.bFirstRowIsTitle = title;
  options.columns = columns;
  return options;
}

template <typename Record>
void ExpectSound(const CArray2<Record>& list, uint32_t (*fault)(const Record&)) {
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    if (GetNumber(list.GetAt(i)) != static_cast<uint16_t>(i + 1) || fault(list.GetAt(i)) != 0) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 7) return 0;
  const uint8_t selector = data[0];
  fuzzinput::UseLocale(data[1]);
  const CColumnAssignment columns = fuzzinput::ColumnsOf(data + 2);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 7, size - 7);
  const int source = selector & 3;
  const uint32_t destination = kDestinations[(selector >> 2) & 3];
  const uint8_t options = selector >> 4;

  CImportOutcome outcome;
  uint32_t rc = 0;
  if (source == 0 || source == 3) {
    CCSVFile file;
    file.OpenBytes(bytes);
    rc = ImportCsvRows(file, destination, CsvOptions(options, source == 3, columns), outcome);
    if (rc != 0 && rc != ABIF_E_FAIL) std::abort();
  } else {
    std::shared_ptr<CContactBook> book;
    if (source == 1) {
      book = std::make_shared<CContactBook>();
      // A file with text but no card is no vCard file, and nothing else.
      if (ReadVCardBytes(bytes, "fuzz.vcf", *book) != 0) return 0;
    } else {
      book = ThunderbirdBook(bytes);
    }
    const std::vector<std::u16string> names = SomeNames(*book);
    rc = ImportContactBook(book, (options & 1) ? &names : nullptr, destination, outcome);
    if (rc != 0) std::abort();
  }
  if (rc != 0) return 0;

  ExpectSound(outcome.records.m_MyFax, &PcFaxCheckFault);
  ExpectSound(outcome.records.m_Fax, &FaxCheckFault);
  ExpectSound(outcome.records.m_EMail, &EMailCheckFault);
  const int64_t stored =
      outcome.records.m_MyFax.GetCount() + outcome.records.m_Fax.GetCount() + outcome.records.m_EMail.GetCount();
  if (static_cast<int64_t>(outcome.report.StoredPositions().size()) != stored) std::abort();
  const int64_t skipped = static_cast<int64_t>(outcome.report.Count());
  // A CSV row is one record or one entry left out.
  if (outcome.bRows && outcome.report.MetCount() != stored + skipped) std::abort();
  for (size_t i = 0; i < outcome.report.Count(); ++i) {
    const CSkippedView e = outcome.report.At(i);
    if (ReasonText(e.reason) == nullptr || e.reason == TRELLIS_REASON_NONE || e.position < 0) std::abort();
    if (outcome.bRows && e.position < 1) std::abort();
  }

  CAbifData target;
  target.m_MyFax.m_nLimit = target.m_Fax.m_nLimit = target.m_EMail.m_nLimit = kLimit;
  if (DeliverImport(outcome, destination, target) != 0) std::abort();
  const int64_t kept = target.m_MyFax.GetCount() + target.m_Fax.GetCount() + target.m_EMail.GetCount();
  if (kept > kLimit || kept != std::min<int64_t>(stored, kLimit)) std::abort();
  // What did not fit is told, once each, as left out for the full list.
  const CSkipList& entries = outcome.report;
  if (kept + (static_cast<int64_t>(entries.Count()) - skipped) != stored) std::abort();
  for (size_t i = static_cast<size_t>(skipped); i < entries.Count(); ++i) {
    if (entries.At(i).reason != TRELLIS_REASON_LIST_FULL) std::abort();
  }
  return 0;
}
