#include "trellis/import/csv_import.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

#include "platform/clock.h"
#include "platform/file.h"
#include "platform/text.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/field_rules.h"
#include "trellis/core/file_operation.h"
#include "trellis/core/skip_report.h"
#include "trellis/csv/ccsv_file.h"
#include "trellis/csv/csv_dialect.h"
#include "trellis/import/import_checks.h"

namespace trellis {

namespace {

template <typename Record>
Record ZeroRecord() {
  Record r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  return r;
}

// The field of a row assigned to a slot, or nothing when the slot has no
// column or the row is too short for it.
std::u16string_view Column(const CStringArray& row, int32_t column) {
  if (column < 0 || column >= row.GetSize()) return {};
  return row[column];
}

// A row left out, with where it is and what it held in the name and
// number columns.
CSkippedEntry RowSkipped(uint32_t reason, int64_t rowNumber, std::u16string_view name, std::u16string_view number) {
  CSkippedEntry entry;
  entry.reason = reason;
  entry.position = rowNumber;
  entry.bRow = true;
  entry.name = name;
  entry.value = number;
  return entry;
}

// Builds and stores the record of one row; false when the row is skipped.
class CRowImporter {
 public:
  CRowImporter(const CImportDestination& destination, CAbifData& target, const CColumnAssignment& columns,
               int64_t rowNumber)
      : m_destination(destination), m_target(target), m_columns(columns), m_nRow(rowNumber) {}

  void Import(const CStringArray& row) {
    switch (m_destination.list) {
      case Kind::MyFax: ImportMyFax(row); break;
      case Kind::Fax: ImportFax(row); break;
      case Kind::EMail: ImportEMail(row); break;
      default: break;
    }
  }

 private:
  std::u16string_view Slot(const CStringArray& row, int slot) const {
    return Column(row, m_columns.anColumn[static_cast<size_t>(slot)]);
  }

  // Stores the record, or tells the report why the row was left out.
  template <typename Record>
  void StoreIfPasses(const Record& r, uint32_t fault, const CStringArray& row) {
    if (fault == TRELLIS_REASON_NONE) {
      Store(r, row);
    } else if (SkipsAreNoted()) {
      NoteSkipped(RowSkipped(fault, m_nRow, Slot(row, 0), Slot(row, 1)));
    }
  }

  // Fills `field` from the slot's column, cut to the field's width (SetText
  // keeps the width less its NUL, which is the slot's maximum).
  void Fill(MutableTextField field, const CStringArray& row, int slot) const {
    SetText(field, Slot(row, slot));
  }

  // CAbifData::Add... of one record, without its extra copy of the record:
  // a large import moves hundreds of megabytes through here.
  template <typename Record>
  void Store(const Record& r, const CStringArray& row) {
    CArray2<Record>& list = m_target.List<Record>();
    if (list.IsFull()) {
      if (SkipsAreNoted()) NoteSkipped(RowSkipped(TRELLIS_REASON_LIST_FULL, m_nRow, Slot(row, 0), Slot(row, 1)));
      return;
    }
    list.Add(r);
    NoteStored(m_nRow);
  }

  template <typename Record>
  uint16_t NextNumber() const {
    return static_cast<uint16_t>(m_target.List<Record>().GetCount() + 1);
  }

  void ImportMyFax(const CStringArray& row) {
    CAbifMyFaxData r = ZeroRecord<CAbifMyFaxData>();
    SetNumber(r, NextNumber<CAbifMyFaxData>());
    Fill(TRELLIS_MUTABLE_TEXT(r, szName), row, 0);
    Fill(TRELLIS_MUTABLE_TEXT(r, szPhoneNumber), row, 1);
    Fill(TRELLIS_MUTABLE_TEXT(r, szCompanyName), row, 2);
    Fill(TRELLIS_MUTABLE_TEXT(r, szNote), row, 3);
    if (m_columns.anColumn[4] >= 0 && m_columns.anColumn[4] < row.GetSize()) {
      r.byCommMode = static_cast<uint8_t>(ParseDecimal(Slot(row, 4)) & 0xFF);
    }
    StoreField<int64_t>(reinterpret_cast<unsigned char*>(&r) + offsetof(CAbifMyFaxData, tRegistered),
                        static_cast<int64_t>(platform::WallClock()));
    StoreIfPasses(r, PcFaxCheckFault(r), row);
  }

  void ImportFax(const CStringArray& row) {
    CAbifFaxData r = ZeroRecord<CAbifFaxData>();
    SetNumber(r, NextNumber<CAbifFaxData>());
    Fill(TRELLIS_MUTABLE_TEXT(r, szName), row, 0);
    Fill(TRELLIS_MUTABLE_TEXT(r, szPhoneNumber), row, 1);
    StoreIfPasses(r, FaxCheckFault(r), row);
  }

  void ImportEMail(const CStringArray& row) {
    CAbifEMailData r = ZeroRecord<CAbifEMailData>();
    SetNumber(r, NextNumber<CAbifEMailData>());
    Fill(TRELLIS_MUTABLE_TEXT(r, szName), row, 0);
    Fill(TRELLIS_MUTABLE_TEXT(r, szEMailAddress), row, 1);
    StoreIfPasses(r, EMailCheckFault(r), row);
  }

  const CImportDestination& m_destination;
  CAbifData& m_target;
  const CColumnAssignment& m_columns;
  int64_t m_nRow;
};

// Slots 0 and 1 must name columns of the row that hold some text.
bool HasRequiredFields(const CStringArray& row, const CColumnAssignment& columns) {
  for (int slot = 0; slot < 2; ++slot) {
    const int32_t column = columns.anColumn[static_cast<size_t>(slot)];
    if (column < 0 || column >= row.GetSize() || row[column].empty()) return false;
  }
  return true;
}

uint32_t ReadAllRows(CCSVFile& file, uint32_t destination, CAbifData& target, const CColumnAssignment& columns,
                     bool firstRowIsTitle) {
  const CImportDestination* dest = FindImportDestination(destination);
  CStringArray row;
  bool first = true;
  int64_t rowNumber = 0;
  RestartSkipReport();
  for (;;) {
    const int32_t n = file.ReadRecord(row);
    ++rowNumber;
    // Running out of memory ends the reading like the end of the file, but
    // the caller must learn that rows are missing.
    if (n == kCsvOutOfMemory) return ABIF_E_MEMORY;
    if (n < 0) return 0;
    if (first) {
      first = false;
      if (firstRowIsTitle) continue;
    }
    if (dest == nullptr) continue;
    // A blank line is no entry, and so none read or left out.
    const bool blank = row.GetSize() == 0 || (row.GetSize() == 1 && row[0].empty());
    if (!blank) NoteMet();
    if (!HasRequiredFields(row, columns)) {
      if (!blank && SkipsAreNoted()) {
        NoteSkipped(RowSkipped(TRELLIS_REASON_COLUMN_MISSING, rowNumber, Column(row, columns.anColumn[0]),
                               Column(row, columns.anColumn[1])));
      }
      continue;
    }
    CRowImporter(*dest, target, columns, rowNumber).Import(row);
  }
}

// The lists get every acceptable row: the limits that count are applied when
// the user picks the records.
void EmptyWithoutLimits(CAbifData& target) {
  target.RemoveAll();
  target.m_MyFax.m_nLimit = kNoLimit;
  target.m_Fax.m_nLimit = kNoLimit;
  target.m_EMail.m_nLimit = kNoLimit;
}

}  // namespace

// Every line break may end a row, so their count bounds the rows of the
// file at `path`; 0 when the file cannot be read here (the reading itself
// reports that).
int64_t CountCsvLines(const std::string& path) {
  platform::CFile file;
  if (file.Open(path, platform::Access::read, platform::Share::denyNone, platform::Disposition::openExisting) != 0)
    return 0;
  int64_t lines = 1;
  try {
    // Reads of 64 KiB count as fast as larger ones; a smaller file is read
    // in one chunk of its own size. The chunk is only ever written by the
    // reads, so it is not zeroed first.
    const size_t size = static_cast<size_t>(std::min<uint64_t>(file.GetLength() + 1, uint64_t{64} << 10));
    const auto chunk = std::make_unique_for_overwrite<char[]>(size);
    for (;;) {
      const size_t got = file.Read(chunk.get(), size);
      if (got == 0) break;
      lines += std::count(chunk.get(), chunk.get() + got, '\n');
    }
  } catch (const platform::CFileException&) {
    return 0;
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return lines;
}

int32_t ParseDecimal(std::u16string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
    value = value * 10 + (text[i] - u'0');
    if (value > INT32_MAX + int64_t{1}) value = INT32_MAX + int64_t{1};
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

uint32_t ReadCsvFirstLine(std::u16string_view path, CStringArray& fields) {
  g_DumpLog.Info(LOG_IMP, "ReadCsvFirstLine: Start\n");
  CCSVFile file;
  const uint32_t rc = RunFileOperation(file, LOG_IMP, nullptr, [&]() -> uint32_t {
    fields.RemoveAll();
    const std::string path8 = platform::Utf16ToUtf8(path);
    uint32_t result = file.OpenForReading(path8);
    if (result == 0) {
      file.SetSeparator(FindWizardCsvSeparator(path8));
      if (file.ReadRecord(fields) == kCsvOutOfMemory) result = ABIF_E_MEMORY;
      file.Close();
    }
    return result;
  });
  g_DumpLog.Result(rc == 0, LOG_IMP, "ReadCsvFirstLine: (0x%x)\n", rc);
  return rc;
}

uint32_t ReadCsvRows(CCSVFile& file, uint32_t destination, CAbifData& target, const CColumnAssignment& columns,
                     bool firstRowIsTitle, int64_t expectedRows) {
  EmptyWithoutLimits(target);
  // A file of many rows fills its list far faster when the list's storage is
  // taken once. Storage that is never filled costs no memory.
  if (expectedRows > 0) {
    try {
      if (destination & IMPORT_DEST_PCFAX) target.m_MyFax.Reserve(expectedRows);
      if (destination & (IMPORT_DEST_FAX | IMPORT_DEST_FAX_ONLY)) target.m_Fax.Reserve(expectedRows);
      if (destination & IMPORT_DEST_EMAIL) target.m_EMail.Reserve(expectedRows);
    } catch (const std::bad_alloc&) {
      // Without the room taken at once the rows are stored one by one.
    }
  }
  return ReadAllRows(file, destination, target, columns, firstRowIsTitle);
}

uint32_t ReadCsvAll(std::u16string_view path, uint32_t destination, CAbifData& target,
                    const CColumnAssignment& columns, bool firstRowIsTitle) {
  g_DumpLog.Info(LOG_IMP, "ReadCsvAll: Start\n");
  CCSVFile file;
  const uint32_t rc = RunFileOperation(file, LOG_IMP, nullptr, [&]() -> uint32_t {
    const std::string path8 = platform::Utf16ToUtf8(path);
    uint32_t result = file.Open(path8);
    if (result == 0) {
      EmptyWithoutLimits(target);
      result = file.DetermineEncoding();
      if (result == 0) {
        // A spreadsheet of a language that writes decimal commas saves
        // semicolons; some programs save tabs.
        file.SetSeparator(FindWizardCsvSeparator(path8));
        result = ReadCsvRows(file, destination, target, columns, firstRowIsTitle, CountCsvLines(path8));
        if (result == 0) {
          file.Close();
        } else {
          file.Abort();
        }
      }
    }
    return result;
  });
  g_DumpLog.Result(rc == 0, LOG_IMP, "ReadCsvAll: (0x%x)\n", rc);
  return rc;
}

}  // namespace trellis
