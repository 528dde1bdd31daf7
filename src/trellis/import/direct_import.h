// The import without the wizard: a CSV file with a column assignment, a
// vCard file or a Thunderbird address book (every contact or those of given
// names) made into the records the wizard makes of the same source and
// choice, by the same readers under the same content rules, together with
// every row or contact left out and why.
//
//   CImportOutcome outcome;
//   uint32_t rc = ImportCsvFile(path, IMPORT_DEST_PCFAX, options, outcome);
//   if (rc == 0) rc = DeliverImport(outcome, IMPORT_DEST_PCFAX, book);
//   for (size_t i = 0; i < outcome.report.Count(); ++i) ... outcome.report.At(i) ...
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "trellis/core/cabif_data.h"
#include "trellis/core/skip_report.h"
#include "trellis/csv/ccsv_file.h"
#include "trellis/import/import_slots.h"
#include "trellis/sources/contact_book.h"

namespace trellis {

struct CCsvImportOptions {
  CColumnAssignment columns;
  bool bFirstRowIsTitle = false;
  char16_t separator = u',';
  CsvReadEncoding encoding = CsvReadEncoding::asTheWizard;
  std::string charset;  // for CsvReadEncoding::named
  // How many records the book they are for takes (RoomIn): the rows beyond
  // are told as left out for a full list, as DeliverImport tells them,
  // without records being made for them.
  int32_t nRoom = kNoLimit;
};

// What a reading made and left out: the destination's records, numbered 1,
// 2, 3 ... in the source's order, in lists without limit, and the report of
// what was read, stored (with each record's place in the source) and left
// out.
struct CImportOutcome {
  CImportOutcome();
  CAbifData records;
  CSkipList report;
  bool bRows = false;  // the entries are CSV rows (else contacts)
};

// The destination a companion caller may name: exactly one list.
bool IsSingleDestination(uint32_t destination);
// How many records of `destination` DeliverImport puts into `book`.
int32_t RoomIn(const CAbifData& book, uint32_t destination);

// The rows of a CSV file opened for reading (from a file or from memory,
// its encoding not yet chosen). Returns 0, ABIF_E_FAIL (a UTF-16 file read
// as the wizard reads), TRELLIS_E_OPTION (a charset iconv does not know) or
// ABIF_E_MEMORY; a read error raises the file's exception.
uint32_t ImportCsvRows(CCSVFile& file, uint32_t destination, const CCsvImportOptions& options, CImportOutcome& outcome);
// The same for the file at `path`: 0 or also the file's Windows error code
// (5 for a folder, a device or a pipe).
uint32_t ImportCsvFile(std::u16string_view path, uint32_t destination, const CCsvImportOptions& options,
                       CImportOutcome& outcome);

// The contacts of a book already read: every entry it offers (`names`
// null) or those of the names; a contact reached twice gives its records
// once, and a name that matched nothing is reported.
uint32_t ImportContactBook(std::shared_ptr<const CContactBook> book, const std::vector<std::u16string>* names,
                           uint32_t destination, CImportOutcome& outcome);
// A vCard file (an empty path: the user's default address book), or its
// bytes already read (`path` then only names them in the report). Returns
// 0, the file's Windows error code or ABIF_E_FORMAT.
uint32_t ImportVCardFile(const std::string& path, const std::vector<std::u16string>* names, uint32_t destination,
                         CImportOutcome& outcome);
uint32_t ImportVCardBytes(std::string_view bytes, const std::string& path, const std::vector<std::u16string>* names,
                          uint32_t destination, CImportOutcome& outcome);
// A Thunderbird address book (an empty path: the default profile's).
// Returns 0, 2 when there is no such file (or no profile with a book), 5
// when it is no file, ABIF_E_FORMAT when it is no address book, or
// ABIF_E_FAIL without the reader.
uint32_t ImportThunderbirdFile(const std::string& path, const std::vector<std::u16string>* names, uint32_t destination,
                               CImportOutcome& outcome);

// Replaces the content of `book` with the outcome's records, as many as the
// destination's list of `book` takes; the rest are added to the report as
// left out because the list is full. Every list of the book is emptied, its
// limits kept. The records move out of the outcome. Returns 0 or
// ABIF_E_MEMORY (then `book` is unchanged).
uint32_t DeliverImport(CImportOutcome& outcome, uint32_t destination, CAbifData& book);

}  // namespace trellis
