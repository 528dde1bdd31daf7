// The import engine's readers on arbitrary CSV files: the first record for
// the field page and the whole file for every destination, under any
// column assignment (columns missing, shared by slots, beyond the rows) and
// in any locale. They must never crash, hang or leak; every record they
// make passes the destination's checks and is numbered 1, 2, 3 ... in file
// order. Made as the rows are read (room for a few records) or from the
// rows kept until they are counted (no limit), the records are the same as
// far as the room goes, and every row past it that passes is told as not
// fitting. The bytes are read from memory, the same parser without the file
// calls (which the unit and fault tests and the file_pieces target cover),
// so that each input costs microseconds, not a millisecond of opens.
//
// The first byte picks the locale (fuzz_locale.h), the next five the
// columns (csv_columns.h), the seventh the destination (bits 0-1) and
// whether the first row is the title (bit 2); the rest is the file. One
// destination per input, not all of them in turn, so that each input costs
// one reading of each kind.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "csv_columns.h"
#include "fuzz_locale.h"
#include "trellis/companion.h"
#include "trellis/core/skip_report.h"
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

// A record without the time it was made at (the clock may move on between
// two readings).
template <typename Record>
Record Timeless(Record r) {
  if constexpr (std::is_same_v<Record, CAbifMyFaxData>) {
    trellis::StoreField<int64_t>(reinterpret_cast<unsigned char*>(&r) + offsetof(CAbifMyFaxData, tRegistered), 0);
  }
  return r;
}

template <typename Record>
void ExpectPrefix(const trellis::CArray2<Record>& all, const trellis::CArray2<Record>& some, int32_t room) {
  if (some.GetCount() != std::min(all.GetCount(), room)) abort();
  for (int32_t i = 0; i < some.GetCount(); ++i) {
    if (trellis::RecordTraits<Record>::Compare(Timeless(all.GetAt(i)), Timeless(some.GetAt(i))) != 0) abort();
  }
}

int32_t Records(const trellis::CAbifData& book) {
  return book.m_MyFax.GetCount() + book.m_Fax.GetCount() + book.m_EMail.GetCount();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 7) return 0;
  fuzzinput::UseLocale(data[0]);
  const trellis::CColumnAssignment columns = fuzzinput::ColumnsOf(data + 1);
  static constexpr uint32_t kDestinations[] = {IMPORT_DEST_FAX_ONLY, IMPORT_DEST_PCFAX, IMPORT_DEST_FAX,
                                               IMPORT_DEST_EMAIL};
  const uint32_t destination = kDestinations[data[6] & 3];
  const bool title = (data[6] & 4) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 7, size - 7);
  // What the field page shows: the first record.
  {
    trellis::CCSVFile file;
    trellis::CStringArray first;
    if (file.OpenForReadingBytes(bytes) == 0) (void)file.ReadRecord(first);
  }
  constexpr int32_t kRoom = 3;
  trellis::CAbifData all, some;
  trellis::CSkipList allReport, someReport;
  {
    trellis::CCSVFile file;
    if (file.OpenForReadingBytes(bytes) != 0) return 0;
    trellis::CSkipReportScope scope(allReport);
    if (trellis::ReadCsvRows(file, destination, all, columns, title) != 0) return 0;
  }
  {
    trellis::CCSVFile file;
    if (file.OpenForReadingBytes(bytes) != 0) abort();
    trellis::CSkipReportScope scope(someReport);
    if (trellis::ReadCsvRows(file, destination, some, columns, title, kRoom) != 0) abort();
  }
  ExpectSound(all);
  ExpectSound(some);
  ExpectPrefix(all.m_MyFax, some.m_MyFax, kRoom);
  ExpectPrefix(all.m_Fax, some.m_Fax, kRoom);
  ExpectPrefix(all.m_EMail, some.m_EMail, kRoom);
  const int32_t past = Records(all) - Records(some);
  if (someReport.Count() != allReport.Count() + static_cast<size_t>(past)) abort();
  if (someReport.MetCount() != allReport.MetCount()) abort();
  for (size_t i = allReport.Count(); i < someReport.Count(); ++i) {
    if (someReport.At(i).reason != TRELLIS_REASON_LIST_FULL) abort();
  }
  return 0;
}
