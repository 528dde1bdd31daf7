// The import without the wizard: the records of CSV rows, vCard files and
// Thunderbird books, every entry left out with its reason and place, the
// dialects and encodings a CSV file comes in, and the book it fills.
#include "trellis/import/direct_import.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/scoped_clock.h"
#include "testing/test_folder.h"
#include "testing/test_records.h"
#include "trellis/companion.h"
#include "trellis/import/wizard_test_support.h"
#include "trellis/sources/sources_test_support.h"

namespace trellis {
namespace {

using testing::EMailLines;
using testing::FaxLines;
using testing::PcFaxLines;
using Lines = std::vector<std::string>;
using testing::WriteAbook;

// An entry left out as "reason@position name|value".
std::string Describe(const CSkippedView& e) {
  return std::to_string(e.reason) + "@" + std::to_string(e.position) + " " + testing::U8(e.name) + "|" +
         testing::U8(e.value);
}
Lines Skipped(CImportOutcome& outcome) {
  Lines out;
  for (size_t i = 0; i < outcome.report.Count(); ++i) out.push_back(Describe(outcome.report.At(i)));
  return out;
}

CCsvImportOptions CsvOptions(std::array<int32_t, 5> columns, bool title = true) {
  CCsvImportOptions options;
  options.columns.anColumn = columns;
  options.bFirstRowIsTitle = title;
  return options;
}

class DirectImportTest : public ::testing::Test {
 protected:
  void SetUp() override { m_folder.Env().SetLocale("C"); }
  std::u16string Path(const std::string& name) const { return platform::Utf8ToUtf16(m_folder.File(name)); }
  uint32_t Csv(const std::string& bytes, uint32_t destination, const CCsvImportOptions& options,
               CImportOutcome& outcome) {
    m_folder.Write("in.csv", bytes);
    return ImportCsvFile(Path("in.csv"), destination, options, outcome);
  }

  testing::CTestFolder m_folder;
};

constexpr char kRows[] =
    "Name,Fax,Company\r\n"
    "Ann,0123,Acme\r\n"
    "Ben,030 12,\r\n"
    "\r\n"
    "\"Cy\r\nCole\",\r\n"
    "J\xC3\xB6rg,3,\r\n"
    ",5\r\n"
    "Dee,44\r\n";

TEST_F(DirectImportTest, CsvRowsBecomeRecordsAndEveryRowLeftOutIsNamed) {
  struct Case {
    uint32_t destination;
    Lines records;
    Lines skipped;
  } cases[] = {
      {IMPORT_DEST_FAX,
       {"1|Ann|0123", "2|Dee|44"},
       {"5@3 Ben|030 12", "7@5 Cy\r\nCole|", "4@6 J\xC3\xB6rg|3", "7@7 |5"}},
      {IMPORT_DEST_PCFAX,
       {"1|Ann|0123|Acme|", "2|J\xC3\xB6rg|3||", "3|Dee|44||"},
       {"5@3 Ben|030 12", "7@5 Cy\r\nCole|", "7@7 |5"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    CImportOutcome outcome;
    const CCsvImportOptions options = CsvOptions({0, 1, c.destination == IMPORT_DEST_PCFAX ? 2 : -1, -1, -1});
    ASSERT_EQ(Csv(kRows, c.destination, options, outcome), 0u);
    EXPECT_EQ(c.destination == IMPORT_DEST_FAX ? FaxLines(outcome.records) : PcFaxLines(outcome.records), c.records);
    EXPECT_EQ(Skipped(outcome), c.skipped);
    // Rows: every one but the title and the blank line.
    EXPECT_EQ(outcome.report.MetCount(), 6);
    EXPECT_EQ(outcome.report.StoredPositions().size(), c.records.size());
    EXPECT_TRUE(outcome.bRows);
  }
}

TEST_F(DirectImportTest, CsvDialectsAndEncodings) {
  struct Case {
    const char* what;
    std::string bytes;
    char16_t separator;
    CsvReadEncoding encoding;
    std::string charset;
    Lines records;
  } cases[] = {
      // Adjacent literals end a hex escape; the formatter would give each a line.
      // clang-format off
      {"semicolons", "Name;Fax\r\nM\xC3\xBCller, Ann;0123\r\n", u';', CsvReadEncoding::utf8, "",
       {"1|M\xC3\xBCller, Ann|0123||"}},
      {"tabs", "Name\tFax\nAnn\t01\n", u'\t', CsvReadEncoding::asTheWizard, "", {"1|Ann|01||"}},
      {"UTF-16 LE", std::string("\xFF\xFEN\0,\0F\0\n\0\xFC\0,\0" "1\0", 16), u',', CsvReadEncoding::utf16le, "",
       {"1|\xC3\xBC|1||"}},
      {"windows-1252", "N,F\r\nM\xFCller,1\r\n", u',', CsvReadEncoding::named, "windows-1252",
       {"1|M\xC3\xBCller|1||"}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CCsvImportOptions options = CsvOptions({0, 1, -1, -1, -1});
    options.separator = c.separator;
    options.encoding = c.encoding;
    options.charset = c.charset;
    CImportOutcome outcome;
    ASSERT_EQ(Csv(c.bytes, IMPORT_DEST_PCFAX, options, outcome), 0u);
    EXPECT_EQ(PcFaxLines(outcome.records), c.records);
  }
  // Read as the wizard reads it, a UTF-16 file is refused as the wizard refuses it.
  CImportOutcome outcome;
  EXPECT_EQ(Csv(std::string("\xFF\xFEN\0", 4), IMPORT_DEST_PCFAX, CsvOptions({0, 1, -1, -1, -1}), outcome),
            ABIF_E_FAIL);
}

TEST_F(DirectImportTest, WhatIsNoCsvFileToRead) {
  CImportOutcome outcome;
  const CCsvImportOptions options = CsvOptions({0, 1, -1, -1, -1});
  EXPECT_EQ(ImportCsvFile(Path("missing.csv"), IMPORT_DEST_FAX, options, outcome), 2u);
  std::filesystem::create_directory(m_folder.Path() / "folder.csv");
  EXPECT_EQ(ImportCsvFile(Path("folder.csv"), IMPORT_DEST_FAX, options, outcome), 5u);
}

TEST_F(DirectImportTest, TheBookTakesWhatItsLimitAllowsAndTheRestIsToldLast) {
  testing::ScopedClock clock(1700000000);
  CImportOutcome outcome;
  ASSERT_EQ(Csv("A,1\nB,x\nC,3\nD,4\nE,5\n", IMPORT_DEST_PCFAX, CsvOptions({0, 1, -1, -1, -1}, false), outcome), 0u);
  CAbifData book;
  book.m_Fax.Add(testing::Fax(9, u"Old", u"9"));
  book.m_MyFax.m_nLimit = 2;
  book.m_Fax.m_nLimit = 42;
  ASSERT_EQ(DeliverImport(outcome, IMPORT_DEST_PCFAX, book), 0u);
  EXPECT_EQ(PcFaxLines(book), (Lines{"1|A|1||", "2|C|3||"}));
  EXPECT_EQ(
      LoadField<int64_t>(reinterpret_cast<const char*>(&book.m_MyFax.GetAt(0)) + offsetof(CAbifMyFaxData, tRegistered)),
      1700000000);
  // Everything else is gone; the limits stay the book's.
  EXPECT_EQ(book.m_Fax.GetCount(), 0);
  EXPECT_EQ(book.m_MyFax.m_nLimit, 2);
  EXPECT_EQ(book.m_Fax.m_nLimit, 42);
  EXPECT_EQ(Skipped(outcome), (Lines{"5@2 B|x", "14@4 D|4", "14@5 E|5"}));
}

// The contacts of a vCard file: every one once, lists giving their members,
// the names asked for, and what could not be read.
constexpr char kCards[] =
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:a\r\nFN:Anna Berg\r\nEMAIL:anna@x.example\r\n"
    "TEL;TYPE=fax:5550100\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:4.0\r\nKIND:group\r\nFN:Team\r\nMEMBER:urn:uuid:a\r\nMEMBER:urn:uuid:b\r\n"
    "MEMBER:mailto:guest@x.example\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:4.0\r\nUID:urn:uuid:b\r\nFN:Bert Cole\r\nEMAIL:bert cole@x.example\r\nEND:VCARD\r\n"
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Broken\r\n"  // never ended: the next card begins
    "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cleo\r\nTEL;TYPE=fax,work:5550102\r\nTEL;TYPE=fax,home:55501 03\r\n"
    "END:VCARD\r\n";

TEST_F(DirectImportTest, EveryContactOfAVCardFileOnce) {
  m_folder.Write("people.vcf", kCards);
  const std::string path = m_folder.File("people.vcf");
  {
    CImportOutcome outcome;
    ASSERT_EQ(ImportVCardFile(path, nullptr, IMPORT_DEST_EMAIL, outcome), 0u);
    // Anna and Bert come once, though the team lists them again.
    EXPECT_EQ(EMailLines(outcome.records), (Lines{"1|Anna Berg|anna@x.example", "2|guest@x.example|guest@x.example"}));
    EXPECT_EQ(Skipped(outcome), (Lines{"10@0 " + path + "|", "6@3 Bert Cole|bert cole@x.example", "3@4 Cleo|"}));
  }
  {
    CImportOutcome outcome;
    ASSERT_EQ(ImportVCardFile(path, nullptr, IMPORT_DEST_FAX, outcome), 0u);
    // One record per fax number a contact has that the device dials.
    EXPECT_EQ(FaxLines(outcome.records), (Lines{"1|Anna Berg|5550100", "2|Cleo|5550102"}));
    // The team's members in the team's order: Bert, then the guest.
    EXPECT_EQ(Skipped(outcome), (Lines{"10@0 " + path + "|", "2@3 Bert Cole|", "2@0 guest@x.example|"}));
  }
}

TEST_F(DirectImportTest, TheContactsOfGivenNames) {
  m_folder.Write("people.vcf", kCards);
  const std::vector<std::u16string> names = {u"  team ", u"Nobody", u"cleo"};
  CImportOutcome outcome;
  ASSERT_EQ(ImportVCardFile(m_folder.File("people.vcf"), &names, IMPORT_DEST_EMAIL, outcome), 0u);
  EXPECT_EQ(EMailLines(outcome.records), (Lines{"1|Anna Berg|anna@x.example", "2|guest@x.example|guest@x.example"}));
  EXPECT_EQ(Skipped(outcome), (Lines{"10@0 " + m_folder.File("people.vcf") + "|", "13@0 Nobody|",
                                     "6@3 Bert Cole|bert cole@x.example", "3@4 Cleo|"}));
}

TEST_F(DirectImportTest, WhatIsNoVCardFileToRead) {
  CImportOutcome outcome;
  EXPECT_EQ(ImportVCardFile(m_folder.File("missing.vcf"), nullptr, IMPORT_DEST_FAX, outcome), 2u);
  m_folder.Write("text.vcf", "just some text\n");
  EXPECT_EQ(ImportVCardFile(m_folder.File("text.vcf"), nullptr, IMPORT_DEST_FAX, outcome), ABIF_E_FORMAT);
  // The user's default address book has no contacts while it does not exist.
  EXPECT_EQ(ImportVCardFile("", nullptr, IMPORT_DEST_FAX, outcome), 0u);
  EXPECT_EQ(outcome.records.m_Fax.GetCount(), 0);
}

TEST_F(DirectImportTest, AThunderbirdBook) {
  testing::TestApplication();
  const std::string path = m_folder.File("abook.sqlite");
  testing::WriteAbook(path, {"INSERT INTO properties (card, name, value) VALUES ('a', 'DisplayName', 'Anna Berg'), "
                             "('a', 'PrimaryEmail', 'anna@x.example'), ('b', 'FirstName', 'Bert'), "
                             "('b', 'LastName', 'Cole'), ('b', 'FaxNumber', '5550101')",
                             "INSERT INTO lists (uid, name) VALUES ('l', 'Team')",
                             "INSERT INTO list_cards (list, card) VALUES ('l', 'a'), ('l', 'b')"});
  CImportOutcome outcome;
  ASSERT_EQ(ImportThunderbirdFile(path, nullptr, IMPORT_DEST_FAX, outcome), 0u);
  EXPECT_EQ(FaxLines(outcome.records), (Lines{"1|Bert Cole|5550101"}));
  EXPECT_EQ(Skipped(outcome), (Lines{"2@1 Anna Berg|"}));
  EXPECT_EQ(outcome.report.MetCount(), 2);

  // The default profile's book, when there is none, is a missing file; a
  // file that is no address book is no address book.
  EXPECT_EQ(ImportThunderbirdFile("", nullptr, IMPORT_DEST_FAX, outcome), 2u);
  m_folder.Write("other.sqlite", "not SQLite at all");
  EXPECT_EQ(ImportThunderbirdFile(m_folder.File("other.sqlite"), nullptr, IMPORT_DEST_FAX, outcome), ABIF_E_FORMAT);
  EXPECT_EQ(ImportThunderbirdFile(m_folder.File("none.sqlite"), nullptr, IMPORT_DEST_FAX, outcome), 2u);
}

}  // namespace
}  // namespace trellis
