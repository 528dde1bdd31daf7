// The import engine's readers on arbitrary CSV files: the first record for
// the field page and the whole file for every destination, under any
// column assignment (columns missing, shared by slots, beyond the rows) and
// in any locale. They must never crash, hang or leak; every record they
// make passes the destination's checks and is numbered 1, 2, 3 ... in file
// order. The bytes are read from memory, the same parser without the file
// calls (which the unit and fault tests and the file_pieces target cover),
// so that each input costs microseconds, not a millisecond of opens.
//
// The first byte picks the locale (fuzz_locale.h), the next five the
// columns (csv_columns.h); the rest is the file.
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "csv_columns.h"
#include "fuzz_locale.h"
#include "trellis/import/csv_import.h"
#include "trellis/import/import_checks.h"

namespace {

template <typename Record, typename Check>
void ExpectSound(const trellis::CArray2<Record>& list, Check passes) {
  for (int32_t i = 0; i < list.GetCount(); ++i) {
    if (trellis::GetNumber(list.GetAt(i)) != static_cast<uint16_t>(i + 1) || !passes(list.GetAt(i))) abort();
  }
}

void ExpectSound(const trellis::CAbifData& book) {
  ExpectSound(book.m_MyFax, [](const CAbifMyFaxData& r) { return trellis::PassesPcFaxCheck(r); });
  ExpectSound(book.m_Fax, [](const CAbifFaxData& r) { return trellis::PassesFaxCheck(r); });
  ExpectSound(book.m_EMail, [](const CAbifEMailData& r) { return trellis::PassesEMailCheck(r); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  fuzzinput::UseLocale(data[0]);
  const trellis::CColumnAssignment columns = fuzzinput::ColumnsOf(data + 1);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 6, size - 6);
  // What the field page shows: the first record.
  {
    trellis::CCSVFile file;
    trellis::CStringArray first;
    if (file.OpenForReadingBytes(bytes) == 0) (void)file.ReadRecord(first);
  }
  // As the reading of a file does: room for one row per line break.
  const int64_t lines = 1 + std::count(bytes.begin(), bytes.end(), '\n');
  for (const uint32_t destination : {IMPORT_DEST_FAX_ONLY, IMPORT_DEST_PCFAX, IMPORT_DEST_FAX, IMPORT_DEST_EMAIL}) {
    for (const bool title : {false, true}) {
      trellis::CCSVFile file;
      if (file.OpenForReadingBytes(bytes) != 0) continue;
      trellis::CAbifData book;
      if (trellis::ReadCsvRows(file, destination, book, columns, title, lines) != 0) continue;
      ExpectSound(book);
    }
  }
  return 0;
}
