#include "trellis/import/csv_import.h"

#include <gtest/gtest.h>

#include <ctime>
#include <tuple>

#include "platform/file.h"
#include "testing/scoped_clock.h"
#include "testing/test_records.h"
#include "trellis/companion.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/skip_report.h"
#include "trellis/csv/csv_test_support.h"
#include "trellis/import/direct_import.h"

namespace trellis {
namespace {

using testing::CsvTestDir;

std::u16string U16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }
std::u16string Path16(const std::string& path) { return U16(path); }

// What one imported record holds, whatever its kind.
struct Imported {
  uint16_t number;
  std::u16string name;
  std::u16string second;  // phone number or e-mail address
  std::u16string company;
  std::u16string note;
  int commMode;
  bool operator==(const Imported&) const = default;
};

void PrintTo(const Imported& r, std::ostream* os) {
  auto narrow = [](const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += (c >= 32 && c < 127) ? static_cast<char>(c) : '?';
    return out;
  };
  *os << "{" << r.number << ", " << narrow(r.name) << ", " << narrow(r.second) << ", " << narrow(r.company) << ", "
      << narrow(r.note) << ", " << r.commMode << "}";
}

std::vector<Imported> ImportedOf(const CAbifData& book, uint32_t destination) {
  std::vector<Imported> out;
  if (destination == IMPORT_DEST_PCFAX) {
    for (int32_t i = 0; i < book.m_MyFax.GetCount(); ++i) {
      const CAbifMyFaxData& r = book.m_MyFax.GetAt(i);
      out.push_back({GetNumber(r), GetText(TRELLIS_TEXT(r, szName)), GetText(TRELLIS_TEXT(r, szPhoneNumber)),
                     GetText(TRELLIS_TEXT(r, szCompanyName)), GetText(TRELLIS_TEXT(r, szNote)), r.byCommMode});
    }
  } else if (destination == IMPORT_DEST_EMAIL) {
    for (int32_t i = 0; i < book.m_EMail.GetCount(); ++i) {
      const CAbifEMailData& r = book.m_EMail.GetAt(i);
      out.push_back(
          {GetNumber(r), GetText(TRELLIS_TEXT(r, szName)), GetText(TRELLIS_TEXT(r, szEMailAddress)), u"", u"", 0});
    }
  } else {
    for (int32_t i = 0; i < book.m_Fax.GetCount(); ++i) {
      const CAbifFaxData& r = book.m_Fax.GetAt(i);
      out.push_back(
          {GetNumber(r), GetText(TRELLIS_TEXT(r, szName)), GetText(TRELLIS_TEXT(r, szPhoneNumber)), u"", u"", 0});
    }
  }
  return out;
}

CColumnAssignment Columns(std::initializer_list<int32_t> columns) {
  CColumnAssignment a;
  size_t i = 0;
  for (int32_t c : columns) a.anColumn[i++] = c;
  return a;
}

// ---- one file, every destination, every encoding and line end ----------------------

const std::string kLongName(40, 'N');
const std::string kLongNumber = "012345678901234567890123456789012345678901234567890123456789";  // 60
const std::string kLongCompany(70, 'C');
const std::string kLongNote(300, 'n');
const std::string kLongAddress = std::string(60, 'a') + "@example.com";  // 72

// Rows in UTF-8 with LF line ends; `umlaut` is how the file spells u-umlaut.
std::string SampleFile(const std::string& umlaut, const std::string& eol) {
  const std::vector<std::string> lines = {
      "Name,Fax,Company,Note,Mode,E-Mail Address",
      "M" + umlaut + "ller,0123-45,ACME,\"note, with comma" + eol + "second\",3,mueller@example.com",
      "Short",
      "Anna,+49 30 1234,,,,anna+x@example.com",
      ",0123,,,,nobody@example.com",
      "Bob,,,,,",
      kLongName + "," + kLongNumber + "," + kLongCompany + "," + kLongNote + ",260," + kLongAddress,
      "Carl,555*#:=-",
      "Dora_x,12 34,,,,dora.x-y_z@Example.org",
      "Eve,(030) 1234,,,,eve@exa mple.com",
  };
  std::string out;
  for (const auto& l : lines) out += l + eol;
  return out;
}

std::vector<Imported> ExpectedFor(uint32_t destination) {
  const std::u16string name32 = U16(kLongName.substr(0, 32));
  switch (destination) {
    case IMPORT_DEST_PCFAX:
      return {{1, u"M\u00FCller", u"0123-45", u"ACME", u"note, with comma\r\nsecond", 3},
              {2, name32, U16(kLongNumber.substr(0, 50)), U16(kLongCompany.substr(0, 64)),
               U16(kLongNote.substr(0, 254)), 260 & 0xFF},
              {3, u"Carl", u"555*#:=-", u"", u"", 0}};
    case IMPORT_DEST_EMAIL:
      return {{1, name32, U16(kLongAddress.substr(0, 64)), u"", u"", 0},
              {2, u"Dora_x", u"dora.x-y_z@Example.org", u"", u"", 0}};
    default: return {{1, name32, U16(kLongNumber.substr(0, 50)), u"", u"", 0}, {2, u"Carl", u"555*#:=-", u"", u"", 0}};
  }
}

CColumnAssignment ColumnsFor(uint32_t destination) {
  if (destination == IMPORT_DEST_PCFAX) return Columns({0, 1, 2, 3, 4});
  if (destination == IMPORT_DEST_EMAIL) return Columns({0, 5});
  return Columns({0, 1});
}

struct FileForm {
  const char* name;
  const char* locale;
  std::string mark;
  std::string umlaut;
};

const FileForm kForms[] = {
    {"AnsiLatin1", "de_DE.ISO-8859-1", "", "\xFC"},
    {"AnsiUtf8Locale", "C", "", "\xC3\xBC"},
    {"Utf8WithMark", "de_DE.ISO-8859-1", "\xEF\xBB\xBF", "\xC3\xBC"},
    {"Utf8WithMarkUtf8Locale", "en_US.UTF-8", "\xEF\xBB\xBF", "\xC3\xBC"},
};

using SampleParam = std::tuple<int, const char*, uint32_t, bool>;  // form, line end, destination, title

class ReadCsvAllSampleTest : public ::testing::TestWithParam<SampleParam> {
 protected:
  CsvTestDir m_dir;
};

TEST_P(ReadCsvAllSampleTest, ImportsTheRowsThatPassTheChecks) {
  const auto [formIndex, eol, destination, title] = GetParam();
  const FileForm& form = kForms[formIndex];
  m_dir.Env().SetLocale(form.locale);
  m_dir.Write("in.csv", form.mark + SampleFile(form.umlaut, eol));

  CAbifData book;
  // Whatever the book held before is gone afterwards.
  const auto old = testing::Fax(9, u"old", u"1");
  book.AddFax(1, &old);
  constexpr std::time_t kNow = 1760000000;
  {
    const testing::ScopedClock clock(kNow);
    ASSERT_EQ(ReadCsvAll(Path16(m_dir.File("in.csv")), destination, book, ColumnsFor(destination), title), 0u);
  }

  // Without the title flag the title row fails the checks of every
  // destination ("Fax" is no number, "E-Mail Address" no address).
  EXPECT_EQ(ImportedOf(book, destination), ExpectedFor(destination));
  int32_t total = 0;
  book.ForEachList([&](const auto& list) { total += list.GetCount(); });
  EXPECT_EQ(total, static_cast<int32_t>(ExpectedFor(destination).size()));
  for (int32_t i = 0; i < book.m_MyFax.GetCount(); ++i) {
    const int64_t t = LoadField<int64_t>(reinterpret_cast<const char*>(&book.m_MyFax.GetAt(i)) +
                                         offsetof(CAbifMyFaxData, tRegistered));
    EXPECT_EQ(t, kNow);
  }
}

INSTANTIATE_TEST_SUITE_P(FormsAndDestinations, ReadCsvAllSampleTest,
                         ::testing::Combine(::testing::Range(0, 4), ::testing::Values("\r\n", "\n"),
                                            ::testing::Values(IMPORT_DEST_PCFAX, IMPORT_DEST_FAX_ONLY, IMPORT_DEST_FAX,
                                                              IMPORT_DEST_EMAIL),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<SampleParam>& info) {
                           return std::string(kForms[std::get<0>(info.param)].name) +
                                  (std::string(std::get<1>(info.param)) == "\n" ? "_Lf" : "_CrLf") + "_Dest" +
                                  std::to_string(std::get<2>(info.param)) +
                                  (std::get<3>(info.param) ? "_Title" : "_NoTitle");
                         });

// ---- the row rules ----------------------------------------------------------------

class ReadCsvAllTest : public ::testing::Test {
 protected:
  std::vector<Imported> Import(const std::string& text, uint32_t destination, const CColumnAssignment& columns,
                               bool title = false, uint32_t expectedResult = 0) {
    m_dir.Write("in.csv", text);
    EXPECT_EQ(ReadCsvAll(Path16(m_dir.File("in.csv")), destination, m_book, columns, title), expectedResult);
    return ImportedOf(m_book, destination);
  }
  CsvTestDir m_dir;
  CAbifData m_book;
};

TEST_F(ReadCsvAllTest, TitleFlagSkipsFirstRecordEvenWhenEmpty) {
  EXPECT_EQ(Import("\r\nAnn,1\r\n", IMPORT_DEST_FAX, Columns({0, 1}), true),
            (std::vector<Imported>{{1, u"Ann", u"1", u"", u"", 0}}));
  EXPECT_EQ(Import("Ann,1\r\nBen,2\r\n", IMPORT_DEST_FAX, Columns({0, 1}), true),
            (std::vector<Imported>{{1, u"Ben", u"2", u"", u"", 0}}));
  // Without the flag an acceptable first row is imported.
  EXPECT_EQ(Import("Ann,1\r\nBen,2\r\n", IMPORT_DEST_FAX, Columns({0, 1}), false).size(), 2u);
}

TEST_F(ReadCsvAllTest, ColumnsInAnyOrderAndOptionalColumnsMissing) {
  // Name in column 2, number in column 0; the note column lies beyond the
  // second row, which is imported with an empty note.
  EXPECT_EQ(Import("111,x,Ann,c1,note1\r\n222,x,Ben\r\n", IMPORT_DEST_PCFAX, Columns({2, 0, 3, 4, -1})),
            (std::vector<Imported>{{1, u"Ann", u"111", u"c1", u"note1", 0}, {2, u"Ben", u"222", u"", u"", 0}}));
}

TEST_F(ReadCsvAllTest, RowsWithoutRequiredColumnsAreSkipped) {
  EXPECT_TRUE(Import("Ann,1\r\n", IMPORT_DEST_FAX, Columns({-1, 1})).empty());
  EXPECT_TRUE(Import("Ann,1\r\n", IMPORT_DEST_FAX, Columns({0, 2})).empty());
  // A trailing comma makes an empty last column, which is present but empty.
  EXPECT_TRUE(Import("Ann,\r\n", IMPORT_DEST_FAX, Columns({0, 1})).empty());
}

TEST_F(ReadCsvAllTest, FaxCheck) {
  const std::string rows =
      "Plain,0123456789\n"
      "Symbols,*#:=-0\n"
      "Plus,+4930\n"
      "Space,030 12\n"
      "Bracket,(030)12\n"
      "Letter,030x\n"
      "Tab\tName,1\n"
      "Tilde~ok,2\n"
      "Na\xC3\xAFve,3\n";
  EXPECT_EQ(Import(rows, IMPORT_DEST_FAX, Columns({0, 1})),
            (std::vector<Imported>{{1, u"Plain", u"0123456789", u"", u"", 0},
                                   {2, u"Symbols", u"*#:=-0", u"", u"", 0},
                                   {3, u"Tilde~ok", u"2", u"", u"", 0}}));
  // The PC-fax book takes names in any script, with the same number rule.
  EXPECT_EQ(Import(rows, IMPORT_DEST_PCFAX, Columns({0, 1})),
            (std::vector<Imported>{{1, u"Plain", u"0123456789", u"", u"", 0},
                                   {2, u"Symbols", u"*#:=-0", u"", u"", 0},
                                   {3, u"Tab\tName", u"1", u"", u"", 0},
                                   {4, u"Tilde~ok", u"2", u"", u"", 0},
                                   {5, u"Na\u00EFve", u"3", u"", u"", 0}}));
}

TEST_F(ReadCsvAllTest, EMailCheck) {
  const std::string rows =
      "A,john.doe-x_y@mail.example.com\n"
      "B,UPPER@EXAMPLE.ORG\n"
      "C,john+tag@example.com\n"
      "D,john doe@example.com\n"
      "E,j\xC3\xB6rg@example.com\n"
      "F\xC3\xB6,ok@example.com\n";
  EXPECT_EQ(Import(rows, IMPORT_DEST_EMAIL, Columns({0, 1})),
            (std::vector<Imported>{{1, u"A", u"john.doe-x_y@mail.example.com", u"", u"", 0},
                                   {2, u"B", u"UPPER@EXAMPLE.ORG", u"", u"", 0}}));
}

// Whoever asked for the import learns why rows were left out: per reason,
// how many, and the first row as an example; blank lines are no rows.
TEST_F(ReadCsvAllTest, SkippedRowsAreReportedWithTheirReason) {
  const std::string rows =
      "Name,Fax\n"
      "Ann,0123\n"
      "Ben,030 12\n"
      "\n"
      "Cy,\n"
      "J\xC3\xB6rg,3\n"
      "Dee,x1\n"
      ",5\n";
  struct Case {
    uint32_t destination;
    std::vector<CSkipReport::Reason> reasons;
  } cases[] = {
      {IMPORT_DEST_FAX,
       {{"the fax number holds characters other than 0-9 * # : = -", 2, u"row 3: Ben, 030 12"},
        {"the name or number column is empty or missing", 2, u"row 5: Cy, "},
        {"the name holds characters the device cannot show (only printable ASCII)", 1, u"row 6: J\u00F6rg, 3"}}},
      {IMPORT_DEST_PCFAX,
       {{"the fax number holds characters other than 0-9 * # : = -", 2, u"row 3: Ben, 030 12"},
        {"the name or number column is empty or missing", 2, u"row 5: Cy, "}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    CSkipReport report;
    report.Skipped(CSkippedEntry{TRELLIS_REASON_MAIL_RECIPIENT, 9, false, u"left from an earlier reading", u""});
    CSkipReportScope scope(report);
    Import(rows, c.destination, Columns({0, 1}), true);
    ASSERT_EQ(report.Reasons().size(), c.reasons.size());
    for (size_t i = 0; i < c.reasons.size(); ++i) {
      EXPECT_EQ(report.Reasons()[i].text, c.reasons[i].text);
      EXPECT_EQ(report.Reasons()[i].count, c.reasons[i].count);
      EXPECT_EQ(report.Reasons()[i].example, c.reasons[i].example);
    }
  }
  // Without a report nothing is kept, and the import is the same.
  EXPECT_EQ(Import(rows, IMPORT_DEST_FAX, Columns({0, 1}), true).size(), 1u);
}

TEST_F(ReadCsvAllTest, TruncationComesBeforeTheChecks) {
  // The 51st character of the number is a letter: cut away, the number is valid.
  const std::string number = std::string(50, '1') + "x";
  // A name whose 33rd character is not ASCII passes the device check once cut.
  const std::string name = std::string(32, 'n') + "\xC3\xA9";
  EXPECT_EQ(Import(name + "," + number + "\n", IMPORT_DEST_FAX, Columns({0, 1})),
            (std::vector<Imported>{{1, U16(std::string(32, 'n')), U16(std::string(50, '1')), u"", u"", 0}}));
}

TEST_F(ReadCsvAllTest, CommunicationModeColumn) {
  EXPECT_EQ(Import("A,1,,,7\nB,2,,,  12x\nC,3,,,-1\nD,3,,,abc\nE,4\n", IMPORT_DEST_PCFAX, Columns({0, 1, 2, 3, 4})),
            (std::vector<Imported>{{1, u"A", u"1", u"", u"", 7},
                                   {2, u"B", u"2", u"", u"", 12},
                                   {3, u"C", u"3", u"", u"", 255},
                                   {4, u"D", u"3", u"", u"", 0},
                                   {5, u"E", u"4", u"", u"", 0}}));
}

TEST_F(ReadCsvAllTest, LimitsAreLiftedAndOtherListsEmptied) {
  auto group = testing::MakeGroup<CAbifFaxGroupData>(1, u"g", {1});
  m_book.AddFaxGroup(1, &group);
  m_book.m_FaxGroup.m_nLimit = 3;
  std::string rows;
  for (int i = 0; i < 650; ++i) rows += "Name" + std::to_string(i) + "," + std::to_string(1000 + i) + "\r\n";
  const auto imported = Import(rows, IMPORT_DEST_PCFAX, Columns({0, 1}));
  ASSERT_EQ(imported.size(), 650u);
  EXPECT_EQ(imported.back().number, 650);
  EXPECT_EQ(m_book.m_MyFax.m_nLimit, kNoLimit);
  EXPECT_EQ(m_book.m_Fax.m_nLimit, kNoLimit);
  EXPECT_EQ(m_book.m_EMail.m_nLimit, kNoLimit);
  EXPECT_EQ(m_book.m_FaxGroup.m_nLimit, 3);
  EXPECT_EQ(m_book.m_FaxGroup.GetCount(), 0);
}

TEST_F(ReadCsvAllTest, OtherDestinationsImportNothing) {
  for (uint32_t destination : {0u, 3u, 6u, 16u, 0xFFFFFFFFu}) {
    EXPECT_EQ(Import("Ann,1\r\n", destination, Columns({0, 1})).size(), 0u);
    int32_t total = 0;
    m_book.ForEachList([&](const auto& list) { total += list.GetCount(); });
    EXPECT_EQ(total, 0) << destination;
  }
}

TEST_F(ReadCsvAllTest, MissingFileLeavesTheBookAlone) {
  const auto old = testing::Fax(9, u"old", u"1");
  m_book.AddFax(1, &old);
  EXPECT_EQ(ReadCsvAll(Path16(m_dir.File("missing.csv")), IMPORT_DEST_FAX, m_book, Columns({0, 1}), false), 2u);
  EXPECT_EQ(m_book.m_Fax.GetCount(), 1);
  EXPECT_EQ(m_book.m_Fax.m_nLimit, 200);
}

TEST_F(ReadCsvAllTest, Utf16FileIsRefusedWithAnEmptyBook) {
  const auto old = testing::Fax(9, u"old", u"1");
  m_book.AddFax(1, &old);
  // Adjacent literals end a hex escape; the formatter would give each a line.
  // clang-format off
  EXPECT_TRUE(Import(std::string("\xFF\xFE" "A\0,\0" "1\0", 8), IMPORT_DEST_FAX, Columns({0, 1}), false, ABIF_E_FAIL)
                  .empty());
  // clang-format on
}

TEST_F(ReadCsvAllTest, ReadErrorKeepsTheRecordsBefore) {
  std::string rows;
  for (int i = 0; i < 40000; ++i) rows += "Name" + std::to_string(i) + "," + std::to_string(i) + "\r\n";
  m_dir.Write("in.csv", rows);
  // Another program locks the second half of the file.
  platform::CFile holder;
  ASSERT_EQ(holder.Open(m_dir.File("in.csv"), platform::Access::readWrite, platform::Share::denyNone,
                        platform::Disposition::openExisting),
            0u);
  holder.LockRange(rows.size() / 2, rows.size());
  EXPECT_EQ(ReadCsvAll(Path16(m_dir.File("in.csv")), IMPORT_DEST_FAX, m_book, Columns({0, 1}), false), 33u);
  EXPECT_GT(m_book.m_Fax.GetCount(), 0);
  EXPECT_LT(m_book.m_Fax.GetCount(), 40000);
  // The same whether the records are made as the rows are read (room for
  // a few) or from the rows kept until they are counted (no limit).
  for (const int32_t room : {kNoLimit, 100000}) {
    SCOPED_TRACE(room);
    CCsvImportOptions options;
    options.columns = Columns({0, 1});
    options.nRoom = room;
    CImportOutcome outcome;
    EXPECT_EQ(ImportCsvFile(Path16(m_dir.File("in.csv")), IMPORT_DEST_FAX, options, outcome), 33u);
    EXPECT_GT(outcome.records.m_Fax.GetCount(), 0);
    EXPECT_LT(outcome.records.m_Fax.GetCount(), 40000);
    EXPECT_EQ(static_cast<int64_t>(outcome.report.StoredPositions().size()), outcome.records.m_Fax.GetCount());
  }
}

// ---- the first record -------------------------------------------------------------------

TEST(ReadCsvFirstLineTest, Results) {
  CsvTestDir dir;
  CStringArray fields;
  dir.Write("a.csv", "\"Name, full\",\"Fax\nnumber\",\r\nAnn,1\r\n");
  EXPECT_EQ(ReadCsvFirstLine(Path16(dir.File("a.csv")), fields), 0u);
  EXPECT_EQ(fields.ToVector(), (std::vector<std::u16string>{u"Name, full", u"Fax\r\nnumber", u""}));

  dir.Write("empty.csv", "");
  EXPECT_EQ(ReadCsvFirstLine(Path16(dir.File("empty.csv")), fields), 0u);
  EXPECT_TRUE(fields.IsEmpty());

  dir.Write("wide.csv", "\xFE\xFF\0A");
  EXPECT_EQ(ReadCsvFirstLine(Path16(dir.File("wide.csv")), fields), ABIF_E_FAIL);
  EXPECT_TRUE(fields.IsEmpty());

  EXPECT_EQ(ReadCsvFirstLine(Path16(dir.File("missing.csv")), fields), 2u);

  // Another program holding the file for exclusive use.
  {
    platform::CFile holder;
    ASSERT_EQ(holder.Open(dir.File("a.csv"), platform::Access::readWrite, platform::Share::exclusive,
                          platform::Disposition::openExisting),
              0u);
    EXPECT_EQ(ReadCsvFirstLine(Path16(dir.File("a.csv")), fields), 32u);
    CAbifData book;
    EXPECT_EQ(ReadCsvAll(Path16(dir.File("a.csv")), IMPORT_DEST_FAX, book, Columns({0, 1}), false), 32u);
  }
  EXPECT_EQ(ReadCsvFirstLine(u"", fields), 3u);

  // A file name in another script reaches the file system as UTF-8.
  dir.Write("\xD0\xB0\xD0\xB4\xD1\x80\xD0\xB5\xD1\x81.csv", "x,y\n");
  EXPECT_EQ(ReadCsvFirstLine(Path16(dir.Path()) + u"/\u0430\u0434\u0440\u0435\u0441.csv", fields), 0u);
  EXPECT_EQ(fields.GetSize(), 2);
}

TEST(ParseDecimalTest, ReadsLikeTheRuntime) {
  const std::pair<std::u16string, int32_t> cases[] = {
      {u"3", 3},
      {u"  12x", 12},
      {u"-1", -1},
      {u"+7", 7},
      {u"", 0},
      {u"abc", 0},
      {u"- 1", 0},
      {u"99999999999", INT32_MAX},
      {u"-99999999999", INT32_MIN},
      {u"\t260", 260},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseDecimal(text), value);
}

// ---- log lines ----------------------------------------------------------------------------

TEST(CsvImportLogTest, StartAndResultLines) {
  CsvTestDir dir;
  dir.Write("Lib64.INI", "[DumpLog]\r\nLevel=4\r\nTimeStamp=0\r\n");
  g_DumpLog.SetModulePath(dir.File("Lib64.so"));
  g_DumpLog.ResetForTesting();
  dir.Write("a.csv", "Ann,1\r\n");
  CAbifData book;
  CStringArray fields;
  ReadCsvAll(Path16(dir.File("a.csv")), IMPORT_DEST_FAX, book, Columns({0, 1}), false);
  ReadCsvAll(Path16(dir.File("missing.csv")), IMPORT_DEST_FAX, book, Columns({0, 1}), false);
  ReadCsvFirstLine(Path16(dir.File("a.csv")), fields);
  ReadCsvFirstLine(Path16(dir.File("missing.csv")), fields);
  EXPECT_EQ(dir.Read("Lib64.Log"),
            "[IMP] [INF] ReadCsvAll: Start\r\n"
            "[IMP] [INF] ReadCsvAll: (0x0)\r\n"
            "[IMP] [INF] ReadCsvAll: Start\r\n"
            "[IMP] [ERR] ReadCsvAll: (0x2)\r\n"
            "[IMP] [INF] ReadCsvFirstLine: Start\r\n"
            "[IMP] [INF] ReadCsvFirstLine: (0x0)\r\n"
            "[IMP] [INF] ReadCsvFirstLine: Start\r\n"
            "[IMP] [ERR] ReadCsvFirstLine: (0x2)\r\n");
  g_DumpLog.SetModulePath(dir.File("none/Lib64.so"));
  g_DumpLog.ResetForTesting();
}

}  // namespace
}  // namespace trellis
