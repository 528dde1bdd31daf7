#include "trellis/import/csv_import.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>
#include <vector>

#include "platform/clock.h"
#include "platform/file.h"
#include "platform/text.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/field_rules.h"
#include "trellis/core/file_operation.h"
#include "trellis/core/skip_report.h"
#include "trellis/csv/ccsv_file.h"
#include "trellis/csv/csv_row_store.h"
#include "trellis/import/import_checks.h"
#include "trellis/import/list_full_entry.h"

namespace trellis {

namespace {

// Room for the records of every row is taken before the file is read when
// it costs at most this much address space (the pages are only used as the
// records fill them); for more, the rows are kept compactly first and the
// room taken when their number is known.
constexpr uint64_t kRoomTakenAtOnce = uint64_t{64} << 20;

// Whether the import's check of a record reads a field: a text it requires
// or one whose characters it limits.
constexpr bool ImportChecks(Kind kind, uint32_t field) {
  const CFieldRule& rule = field_rules_detail::kRules[FindFieldRuleIndex(kind, field)];
  return rule.importRequired || rule.importChars != TRELLIS_CHARS_ANY;
}
// A text the import's check does not read is converted only for a record
// that is kept: most rows of a large file may find the list full.
constexpr bool kCompanyChecked = ImportChecks(Kind::MyFax, TRELLIS_FIELD_COMPANY_NAME);
constexpr bool kNoteChecked = ImportChecks(Kind::MyFax, TRELLIS_FIELD_NOTE);

template <typename Record>
Record ZeroRecord() {
  Record r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  return r;
}

// Fills `field` from a column's bytes, cut to the field's width less its
// NUL, which is the slot's maximum: only as much of the column is converted
// as the field holds.
void Fill(MutableTextField field, std::string_view bytes) {
  if (field.units == 0) return;
  char16_t units[256];  // the widest field (the note) has 255
  const size_t n = platform::Utf8ToUtf16Prefix(bytes, units, std::min(field.units, std::size(units)) - 1);
  SetText(field, std::u16string_view(units, n));
}

// Makes the records of rows, in file order, in the destination's list of
// the target: as many as `room` allows. The rows beyond it whose records
// pass the checks are told as left out for a full list, to come after every
// other row left out.
class CRowImporter {
 public:
  CRowImporter(const CImportDestination& destination, CAbifData& target, const CColumnAssignment& columns, int32_t room)
      : m_destination(destination), m_target(target), m_columns(columns), m_nRoom(std::max(room, 0)) {}

  // Whether room for as many records as may be kept can be taken before
  // the rows are read.
  bool RoomIsSmall() const {
    const size_t size = m_destination.list == Kind::MyFax ? sizeof(CAbifMyFaxData)
                        : m_destination.list == Kind::Fax ? sizeof(CAbifFaxData)
                                                          : sizeof(CAbifEMailData);
    return static_cast<uint64_t>(m_nRoom) * size <= kRoomTakenAtOnce;
  }

  // Takes room for the records of `rows` rows at once (no more than may be
  // kept): filling the list is then far faster.
  void Expect(int64_t rows) {
    const int64_t count = std::min<int64_t>(rows, m_nRoom);
    try {
      switch (m_destination.list) {
        case Kind::MyFax: m_target.m_MyFax.Reserve(count); break;
        case Kind::Fax: m_target.m_Fax.Reserve(count); break;
        case Kind::EMail: m_target.m_EMail.Reserve(count); break;
        default: break;
      }
    } catch (const std::bad_alloc&) {
      // Without the room taken at once the records are stored one by one.
    }
  }

  // One row that is not blank: the bytes of each slot's column, empty when
  // the slot has none or the row is too short for it.
  void Import(int64_t rowNumber, const std::string_view* slots) {
    NoteMet();
    // Slots 0 and 1 must name columns of the row that hold some text.
    if (slots[0].empty() || slots[1].empty()) {
      NoteRowSkipped(TRELLIS_REASON_COLUMN_MISSING, rowNumber, slots[0], slots[1]);
      return;
    }
    switch (m_destination.list) {
      case Kind::MyFax: ImportMyFax(rowNumber, slots); break;
      case Kind::Fax: ImportFax(rowNumber, slots); break;
      case Kind::EMail: ImportEMail(rowNumber, slots); break;
      default: break;
    }
  }

 private:
  // Tells the report of a row left out, with where it is and what it held
  // in the name and number columns.
  void NoteRowSkipped(uint32_t reason, int64_t rowNumber, std::string_view name, std::string_view number) {
    if (!SkipsAreNoted()) return;
    if (!SkipTextsAreNoted()) {
      NoteSkipped(CSkippedView{reason, rowNumber, true, {}, {}});
      return;
    }
    m_name.clear();
    m_number.clear();
    CCSVFile::DecodeField(name, m_name);
    CCSVFile::DecodeField(number, m_number);
    NoteSkipped(CSkippedView{reason, rowNumber, true, m_name, m_number});
  }

  // Stores the record, or tells the report why the row was left out.
  // `complete` fills what the check does not read, in the record kept.
  template <typename Record, typename Complete>
  void Place(Record& r, uint32_t fault, int64_t rowNumber, const std::string_view* slots, Complete complete) {
    if (fault != TRELLIS_REASON_NONE) {
      NoteRowSkipped(fault, rowNumber, slots[0], slots[1]);
      return;
    }
    CArray2<Record>& list = m_target.List<Record>();
    if (list.GetCount() >= m_nRoom || list.IsFull()) {
      if (SkipTextsAreNoted()) {
        TellListFull(r, rowNumber, true, [](const CSkippedView& e) { NoteSkippedLast(e); });
      } else if (SkipsAreNoted()) {
        NoteSkippedLast(CSkippedView{TRELLIS_REASON_LIST_FULL, rowNumber, true, {}, {}});
      }
      return;
    }
    list.Add(r);
    complete(list.ElementAt(list.GetCount() - 1));
    NoteStored(rowNumber);
  }
  template <typename Record>
  void Place(Record& r, uint32_t fault, int64_t rowNumber, const std::string_view* slots) {
    Place(r, fault, rowNumber, slots, [](Record&) {});
  }

  template <typename Record>
  uint16_t NextNumber() const {
    return static_cast<uint16_t>(m_target.List<Record>().GetCount() + 1);
  }

  void ImportMyFax(int64_t rowNumber, const std::string_view* slots) {
    CAbifMyFaxData& r = m_myFax;
    SetNumber(r, NextNumber<CAbifMyFaxData>());
    Fill(TRELLIS_MUTABLE_TEXT(r, szName), slots[0]);
    Fill(TRELLIS_MUTABLE_TEXT(r, szPhoneNumber), slots[1]);
    if (kCompanyChecked) Fill(TRELLIS_MUTABLE_TEXT(r, szCompanyName), slots[2]);
    if (kNoteChecked) Fill(TRELLIS_MUTABLE_TEXT(r, szNote), slots[3]);
    r.byCommMode = m_columns.anColumn[4] >= 0 ? static_cast<uint8_t>(ParseDecimal(slots[4]) & 0xFF) : 0;
    StoreField<int64_t>(reinterpret_cast<unsigned char*>(&r) + offsetof(CAbifMyFaxData, tRegistered),
                        static_cast<int64_t>(platform::WallClock()));
    Place(r, PcFaxCheckFault(r), rowNumber, slots, [slots](CAbifMyFaxData& kept) {
      if (!kCompanyChecked) Fill(TRELLIS_MUTABLE_TEXT(kept, szCompanyName), slots[2]);
      if (!kNoteChecked) Fill(TRELLIS_MUTABLE_TEXT(kept, szNote), slots[3]);
    });
  }

  void ImportFax(int64_t rowNumber, const std::string_view* slots) {
    CAbifFaxData& r = m_fax;
    SetNumber(r, NextNumber<CAbifFaxData>());
    Fill(TRELLIS_MUTABLE_TEXT(r, szName), slots[0]);
    Fill(TRELLIS_MUTABLE_TEXT(r, szPhoneNumber), slots[1]);
    Place(r, FaxCheckFault(r), rowNumber, slots);
  }

  void ImportEMail(int64_t rowNumber, const std::string_view* slots) {
    CAbifEMailData& r = m_eMail;
    SetNumber(r, NextNumber<CAbifEMailData>());
    Fill(TRELLIS_MUTABLE_TEXT(r, szName), slots[0]);
    Fill(TRELLIS_MUTABLE_TEXT(r, szEMailAddress), slots[1]);
    Place(r, EMailCheckFault(r), rowNumber, slots);
  }

  const CImportDestination& m_destination;
  CAbifData& m_target;
  const CColumnAssignment& m_columns;
  int32_t m_nRoom;
  // Each row's record is built in one of these, which stay all zero but
  // for the fields every row sets: nothing is cleared per row, and a record
  // is copied only when it is kept (the texts the check does not read are
  // then filled in the list).
  CAbifMyFaxData m_myFax = ZeroRecord<CAbifMyFaxData>();
  CAbifFaxData m_fax = ZeroRecord<CAbifFaxData>();
  CAbifEMailData m_eMail = ZeroRecord<CAbifEMailData>();
  std::u16string m_name, m_number;  // the texts of a row left out
};

// Reads every record to the end of the file and hands each row that is
// not blank (nor the title row) to `row` with its number (1 = the file's
// first record). Returns 0, or ABIF_E_MEMORY when the reading ran out of
// memory; a file error comes as the file's exception.
template <typename OnRow>
uint32_t ReadRows(CCSVFile& file, bool firstRowIsTitle, OnRow&& row) {
  CCsvFields fields;
  for (int64_t rowNumber = 1;; ++rowNumber) {
    const int32_t n = file.ReadRecordBytes(fields);
    // Running out of memory ends the reading like the end of the file, but
    // the caller must learn that rows are missing.
    if (n == kCsvOutOfMemory) return ABIF_E_MEMORY;
    if (n < 0) return 0;
    if (rowNumber == 1 && firstRowIsTitle) continue;
    // A blank line is no entry, and so none read or left out.
    if (fields.GetSize() == 0 || (fields.GetSize() == 1 && fields.GetAt(0).empty())) continue;
    row(rowNumber, fields);
  }
}

uint32_t ReadAllRows(CCSVFile& file, uint32_t destination, CAbifData& target, const CColumnAssignment& columns,
                     bool firstRowIsTitle, int32_t room) {
  RestartSkipReport();
  const CImportDestination* dest = FindImportDestination(destination);
  if (dest == nullptr) {
    // Nothing is made of the rows, but a file that cannot be read to its
    // end still says so.
    return ReadRows(file, firstRowIsTitle, [](int64_t, const CCsvFields&) {});
  }
  CRowImporter importer(*dest, target, columns, room);
  // Either the records are made as the rows are read, or the rows are kept
  // compactly until their number is known and room for all is taken at once.
  const bool asRead = importer.RoomIsSmall();
  CCsvRowStore store(columns.anColumn);
  auto build = [&]() -> uint32_t {
    try {
      if (!asRead) {
        importer.Expect(store.GetCount());
        store.ForEach([&](int64_t rowNumber, const std::string_view* slots) { importer.Import(rowNumber, slots); });
      }
      return 0;
    } catch (const std::bad_alloc&) {
      return ABIF_E_MEMORY;
    }
  };
  uint32_t rc = 0;
  try {
    if (asRead) importer.Expect(room);
    rc = ReadRows(file, firstRowIsTitle, [&](int64_t rowNumber, const CCsvFields& row) {
      if (!asRead) {
        store.Add(rowNumber, row);
        return;
      }
      std::string_view slots[kImportSlotCount];
      for (int k = 0; k < kImportSlotCount; ++k) slots[k] = row.Column(columns.anColumn[static_cast<size_t>(k)]);
      importer.Import(rowNumber, slots);
    });
  } catch (const platform::CFileException&) {
    // The records of the rows read before the failure stay.
    (void)build();
    throw;
  } catch (const std::bad_alloc&) {
    rc = ABIF_E_MEMORY;
  }
  const uint32_t built = build();
  return rc != 0 ? rc : built;
}

// The lists get every acceptable row: the limits that count are applied when
// the user picks the records.
void EmptyWithoutLimits(CAbifData& target) {
  target.RemoveAll();
  target.m_MyFax.m_nLimit = kNoLimit;
  target.m_Fax.m_nLimit = kNoLimit;
  target.m_EMail.m_nLimit = kNoLimit;
}

template <typename Char>
int32_t ParseDecimalOf(std::basic_string_view<Char> text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > INT32_MAX + int64_t{1}) value = INT32_MAX + int64_t{1};
  }
  if (negative) value = -value;
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

}  // namespace

int32_t ParseDecimal(std::u16string_view text) { return ParseDecimalOf(text); }

// Every character it looks at is ASCII, whose bytes in UTF-8 are the same.
int32_t ParseDecimal(std::string_view text) { return ParseDecimalOf(text); }

uint32_t ReadCsvFirstLine(std::u16string_view path, CStringArray& fields) {
  g_DumpLog.Info(LOG_IMP, "ReadCsvFirstLine: Start\n");
  CCSVFile file;
  const uint32_t rc = RunFileOperation(file, LOG_IMP, nullptr, [&]() -> uint32_t {
    fields.RemoveAll();
    uint32_t result = file.OpenForReading(platform::Utf16ToUtf8(path));
    if (result == 0) {
      if (file.ReadRecord(fields) == kCsvOutOfMemory) result = ABIF_E_MEMORY;
      file.Close();
    }
    return result;
  });
  g_DumpLog.Result(rc == 0, LOG_IMP, "ReadCsvFirstLine: (0x%x)\n", rc);
  return rc;
}

uint32_t ReadCsvRows(CCSVFile& file, uint32_t destination, CAbifData& target, const CColumnAssignment& columns,
                     bool firstRowIsTitle, int32_t room) {
  EmptyWithoutLimits(target);
  return ReadAllRows(file, destination, target, columns, firstRowIsTitle, room);
}

uint32_t ReadCsvAll(std::u16string_view path, uint32_t destination, CAbifData& target, const CColumnAssignment& columns,
                    bool firstRowIsTitle) {
  g_DumpLog.Info(LOG_IMP, "ReadCsvAll: Start\n");
  CCSVFile file;
  const uint32_t rc = RunFileOperation(file, LOG_IMP, nullptr, [&]() -> uint32_t {
    const std::string path8 = platform::Utf16ToUtf8(path);
    uint32_t result = file.Open(path8);
    if (result == 0) {
      EmptyWithoutLimits(target);
      result = file.DetermineEncoding();
      if (result == 0) {
        result = ReadCsvRows(file, destination, target, columns, firstRowIsTitle);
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
