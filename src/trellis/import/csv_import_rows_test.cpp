// How the import makes records of CSV rows however many there are: made as
// the rows are read when the room for them is small, or from the rows kept
// compactly until their number is known; records only for the rows the
// book has room for, the others that pass told last as not fitting. Either
// way the records and the report are the same, and the same as delivering
// every record into a book of that room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/scoped_clock.h"
#include "trellis/companion.h"
#include "trellis/core/skip_report.h"
#include "trellis/csv/csv_test_support.h"
#include "trellis/import/csv_import.h"
#include "trellis/import/direct_import.h"
#include "trellis/sources/sources_test_support.h"

namespace trellis {
// Named, so that the test files of the folder built as one unit keep their
// helpers apart.
namespace csv_rows_test {
namespace {

using Lines = std::vector<std::string>;

std::string Describe(const CSkippedView& e) {
  return std::to_string(e.reason) + "@" + std::to_string(e.position) + " " + platform::Utf16ToUtf8(e.name) + "|" +
         platform::Utf16ToUtf8(e.value);
}

Lines ReportLines(const CSkipList& list) {
  Lines out;
  for (size_t i = 0; i < list.Count(); ++i) out.push_back(Describe(list.At(i)));
  return out;
}

Lines RecordLines(const CAbifData& book, uint32_t destination) {
  switch (destination) {
    case IMPORT_DEST_PCFAX: return testing::PcFaxLines(book);
    case IMPORT_DEST_EMAIL: return testing::EMailLines(book);
    default: return testing::FaxLines(book);
  }
}

CColumnAssignment ColumnsFor(uint32_t destination) {
  CColumnAssignment c;
  c.anColumn = destination == IMPORT_DEST_PCFAX   ? std::array<int32_t, 5>{0, 1, 2, 3, 4}
               : destination == IMPORT_DEST_EMAIL ? std::array<int32_t, 5>{0, 5, -1, -1, -1}
                                                  : std::array<int32_t, 5>{0, 1, -1, -1, -1};
  return c;
}

// Rows of every kind, `copies` times over: kept, refused for each reason,
// blank, too short, quoted across lines, longer than their fields, a name
// in another script, a NUL in a name.
std::string SampleRows(int copies) {
  const std::string longName(40, 'N');
  std::string rows = "Name,Fax,Company,Note,Mode,E-Mail\r\n";
  for (int i = 0; i < copies; ++i) {
    const std::string n = std::to_string(i);
    rows += "Ann " + n + ",0123-" + n + ",Acme,\"note, with comma\r\nand a second line\",3,ann" + n + "@x.example\r\n";
    rows += "\r\n";
    rows += "Ben " + n + ",030 12,,,,ben " + n + "@x.example\r\n";
    rows += "J\xC3\xB6rg " + n + "," + n + ",,,,j\xC3\xB6rg@x.example\r\n";
    rows += "Short " + n + "\r\n";
    rows += "," + n + "\r\n";
    rows += longName + n + "," + std::string(60, '7') + ",\"\"\"quoted\"\" company\"," + std::string(300, 'n') +
            ",260," + std::string(70, 'a') + "@x.example\r\n";
    rows += std::string("Nul") + '\0' + n + "," + n + "9,,,,nul@x.example\n";
  }
  return rows;
}

struct Reading {
  Lines records;
  Lines report;
  int64_t met = 0;
  std::vector<int64_t> stored;
  bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& r, std::ostream* os) {
  *os << r.records.size() << " records, " << r.report.size() << " left out, " << r.met << " read";
}

Reading Read(const std::string& bytes, uint32_t destination, bool title, int32_t room) {
  CSkipList list;
  CSkipReportScope scope(list);
  CCSVFile file;
  EXPECT_EQ(file.OpenForReadingBytes(bytes), 0u);
  CAbifData book;
  const testing::ScopedClock clock(1700000000);
  EXPECT_EQ(ReadCsvRows(file, destination, book, ColumnsFor(destination), title, room), 0u);
  return {RecordLines(book, destination), ReportLines(list), list.MetCount(), list.StoredPositions()};
}

constexpr uint32_t kDestinations[] = {IMPORT_DEST_PCFAX, IMPORT_DEST_FAX, IMPORT_DEST_FAX_ONLY, IMPORT_DEST_EMAIL};

TEST(CsvImportRowsTest, RowsKeptUntilCountedGiveWhatRowsMadeAsReadGive) {
  testing::CsvTestDir dir;
  const std::string rows = SampleRows(50);
  for (const uint32_t destination : kDestinations) {
    for (const bool title : {false, true}) {
      SCOPED_TRACE(std::to_string(destination) + (title ? " with a title row" : ""));
      // No limit: the rows are kept compactly first; room for 65,535
      // records is small enough to take before reading.
      const Reading kept = Read(rows, destination, title, kNoLimit);
      EXPECT_EQ(kept, Read(rows, destination, title, 65535));
      EXPECT_FALSE(kept.records.empty());
      EXPECT_FALSE(kept.report.empty());
      EXPECT_EQ(kept.met, 7 * 50 + (title ? 0 : 1));
      EXPECT_EQ(kept.met, static_cast<int64_t>(kept.records.size() + kept.report.size()));
    }
  }
}

TEST(CsvImportRowsTest, AFieldLargerThanTheStoresBlocks) {
  testing::CsvTestDir dir;
  const std::string note(3 << 20, 'n');
  const std::string rows = "A,1,,x\r\nB,2,," + note + "\r\nC,3,,y\r\n";
  const Reading kept = Read(rows, IMPORT_DEST_PCFAX, false, kNoLimit);
  EXPECT_EQ(kept, Read(rows, IMPORT_DEST_PCFAX, false, 100));
  EXPECT_EQ(kept.records, (Lines{"1|A|1||x", "2|B|2||" + note.substr(0, 254), "3|C|3||y"}));
}

// The store's blocks start small and grow: megabytes of rows cross every
// size of block, and a large field between small rows takes a block of its
// own without leaving the block before it.
TEST(CsvImportRowsTest, RowsAcrossBlocksOfEverySize) {
  testing::CsvTestDir dir;
  const std::string rows = SampleRows(3000) + "Big,9,," + std::string(100000, 'b') + "\r\n" + SampleRows(30);
  ASSERT_GT(rows.size(), size_t{2} << 20);
  for (const uint32_t destination : {IMPORT_DEST_PCFAX, IMPORT_DEST_EMAIL}) {
    SCOPED_TRACE(destination);
    const Reading kept = Read(rows, destination, true, kNoLimit);
    EXPECT_EQ(kept, Read(rows, destination, true, 65535));
    // The big row, and the title line of the second sample as a row.
    EXPECT_EQ(kept.met, 7 * 3030 + 2);
  }
}

TEST(CsvImportRowsTest, TheRoomGivesWhatDeliveringIntoABookOfThatLimitGives) {
  testing::CsvTestDir dir;
  const std::string rows = SampleRows(20);
  for (const uint32_t destination : kDestinations) {
    for (const int32_t room : {0, 1, 2, 7, 1000, kNoLimit}) {
      SCOPED_TRACE(std::to_string(destination) + ", room " + std::to_string(room));
      dir.Write("in.csv", rows);
      CCsvImportOptions options;
      options.columns = ColumnsFor(destination);
      options.bFirstRowIsTitle = true;
      auto deliver = [&](CImportOutcome& outcome) {
        CAbifData book;
        book.m_MyFax.m_nLimit = book.m_Fax.m_nLimit = book.m_EMail.m_nLimit = room;
        EXPECT_EQ(RoomIn(book, destination), room);
        EXPECT_EQ(DeliverImport(outcome, destination, book), 0u);
        return Reading{RecordLines(book, destination), ReportLines(outcome.report), outcome.report.MetCount(), {}};
      };
      const testing::ScopedClock clock(1700000000);
      CImportOutcome all;
      ASSERT_EQ(ImportCsvFile(platform::Utf8ToUtf16(dir.File("in.csv")), destination, options, all), 0u);
      const std::vector<int64_t> stored = all.report.StoredPositions();
      const Reading delivered = deliver(all);
      options.nRoom = room;
      CImportOutcome bounded;
      ASSERT_EQ(ImportCsvFile(platform::Utf8ToUtf16(dir.File("in.csv")), destination, options, bounded), 0u);
      // Records are made only for what fits.
      EXPECT_LE(RecordLines(bounded.records, destination).size(), static_cast<size_t>(room));
      const std::vector<int64_t> storedBounded = bounded.report.StoredPositions();
      EXPECT_EQ(storedBounded,
                std::vector<int64_t>(stored.begin(),
                                     stored.begin() + std::min<size_t>(stored.size(), static_cast<size_t>(room))));
      EXPECT_EQ(deliver(bounded), delivered);
      // What had no room comes last.
      if (static_cast<size_t>(room) < stored.size()) {
        EXPECT_EQ(delivered.report.back().substr(0, 3), "14@");
      }
      // The records change hands: the outcome no longer holds them.
      EXPECT_EQ(
          bounded.records.m_MyFax.GetCount() + bounded.records.m_Fax.GetCount() + bounded.records.m_EMail.GetCount(),
          0);
    }
  }
}

TEST(CsvImportRowsTest, ACallerWhoCountsOnlyGetsTheCounts) {
  testing::CsvTestDir dir;
  dir.Write("in.csv", SampleRows(10));
  CCsvImportOptions options;
  options.columns = ColumnsFor(IMPORT_DEST_FAX);
  options.nRoom = 5;
  CImportOutcome listed, counted;
  counted.report.CountOnly();
  ASSERT_EQ(ImportCsvFile(platform::Utf8ToUtf16(dir.File("in.csv")), IMPORT_DEST_FAX, options, listed), 0u);
  ASSERT_EQ(ImportCsvFile(platform::Utf8ToUtf16(dir.File("in.csv")), IMPORT_DEST_FAX, options, counted), 0u);
  EXPECT_EQ(testing::FaxLines(counted.records), testing::FaxLines(listed.records));
  EXPECT_EQ(counted.report.Count(), listed.report.Count());
  EXPECT_EQ(counted.report.MetCount(), listed.report.MetCount());
  EXPECT_EQ(counted.report.StoredPositions(), listed.report.StoredPositions());
  EXPECT_GT(listed.report.Count(), 10u);
}

TEST(CsvImportRowsTest, FilesWithoutRows) {
  testing::CsvTestDir dir;
  struct Case {
    const char* what;
    std::string bytes;
    bool title;
    Lines report;
  } cases[] = {
      {"an empty file", "", false, {}},
      {"only a title row", "Name,Fax\r\n", true, {}},
      {"only a title row without its line break", "Name,Fax", true, {}},
      {"only blank lines", "\r\n\n\r\n", false, {}},
      // Read as a row, a title is checked like any other.
      {"a title row taken as a row", "Name,Fax\r\n", false, {"5@1 Name|Fax"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const int32_t room : {kNoLimit, 10}) {
      const Reading r = Read(c.bytes, IMPORT_DEST_FAX, c.title, room);
      EXPECT_TRUE(r.records.empty());
      EXPECT_EQ(r.report, c.report);
      EXPECT_EQ(r.met, static_cast<int64_t>(c.report.size()));
    }
  }
}

}  // namespace
}  // namespace csv_rows_test
}  // namespace trellis
