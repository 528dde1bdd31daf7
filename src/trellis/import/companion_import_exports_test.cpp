// The imports of the companion interface as a C program calls them: the
// options they take and refuse, the report they hand back, and a book that
// changes only when an import succeeds.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "testing/test_folder.h"
#include "testing/test_records.h"
#include "trellis/companion.h"
#include "trellis/import/wizard_test_support.h"

namespace trellis {
namespace {

// An entry copied out of the callback. It owns its strings because the texts it is made from are
// only lent for the call, and its comparison lets a test check a whole list, order included, in
// one expectation.
struct Seen {
  uint32_t reason;
  int32_t position;
  std::u16string name;
  std::u16string value;
  bool operator==(const Seen&) const = default;
};

// The context is the vector that Report() put into the report, so the cast must match the type
// given there.
void Collect(void* context, const TrellisSkippedEntry* entry) {
  EXPECT_EQ(entry->cbSize, sizeof(TrellisSkippedEntry));
  static_cast<std::vector<Seen>*>(context)->push_back({entry->reason, entry->position, entry->name, entry->value});
}

// Zeroing gives the defaults: no flags, the comma, encoding 0 and no charset. Columns need more
// care, since 0 would mean the first column; the unused ones are set to -1. The loop starts at 2
// because name and number are taken to be slots 0 and 1.
TrellisCsvOptions Options(int32_t name, int32_t number) {
  TrellisCsvOptions o{};
  o.cbSize = sizeof o;
  o.columns[TRELLIS_CSV_NAME] = name;
  o.columns[TRELLIS_CSV_NUMBER] = number;
  for (int i = 2; i < TRELLIS_CSV_COLUMNS; ++i) o.columns[i] = -1;
  return o;
}

// Each test starts with a book that already holds one fax record, number 7. An import that goes
// through replaces it and a refused one must leave it, so this record shows which of the two
// happened.
class CompanionImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed locale keeps the reading of files without a named encoding from depending on the
    // machine's settings.
    m_folder.Env().SetLocale("C");
    // Below the title are two good rows and one bad one: the space in "030 12" is not allowed in a
    // fax number.
    m_folder.Write("in.csv", "Name,Fax\r\nAnn,0123\r\nBen,030 12\r\nCy,44\r\n");
    m_book = ABIFData_Create();
    const CAbifFaxData kept = testing::Fax(7, u"Kept", u"7");
    ABIFData_Add_Fax(m_book, 1, &kept);
  }
  void TearDown() override { ABIFData_Delete(m_book); }
  std::u16string Path(const char* name) const { return platform::Utf8ToUtf16(m_folder.File(name)); }
  TrellisImportReport Report() {
    // The counts start at -1, a value no import reports, so a count that was never written shows
    // up in the expectations.
    return TrellisImportReport{sizeof(TrellisImportReport), &Collect, &m_seen, -1, -1, -1};
  }
  // Count and number are checked together, as an import of a single record would also leave a
  // count of 1.
  bool BookUnchanged() const {
    CAbifFaxData r;
    return ABIFData_GetCount_Fax(m_book) == 1 && ABIFData_GetAt_Fax(m_book, 0, &r) == 0 && r.wNumber == 7;
  }

  testing::CTestFolder m_folder;
  void* m_book = nullptr;
  std::vector<Seen> m_seen;
};

// Positions are rows of the file counted from 1 with the title included, so Ben is at 3: title,
// Ann, Ben. The entry count leaves the title out and is also 3, for Ann, Ben and Cy.
TEST_F(CompanionImportTest, ACsvFileWithItsReport) {
  TrellisCsvOptions options = Options(0, 1);
  options.flags = TRELLIS_CSV_TITLE_ROW;
  TrellisImportReport report = Report();
  ASSERT_EQ(Trellis_ImportCsv(Path("in.csv").c_str(), &options, IMPORT_DEST_FAX, m_book, &report), 0u);
  // The count is 2 and not 3, because the record from SetUp is replaced rather than added to.
  EXPECT_EQ(ABIFData_GetCount_Fax(m_book), 2u);
  CAbifFaxData r;
  ASSERT_EQ(ABIFData_GetAt_Fax(m_book, 1, &r), 0u);
  // Records are numbered by their place in the new book: Cy is 2 although his row is the fourth of
  // the file.
  EXPECT_EQ(r.wNumber, 2);
  EXPECT_EQ(std::u16string(r.szName), u"Cy");
  EXPECT_EQ(report.entries, 3);
  EXPECT_EQ(report.imported, 2);
  EXPECT_EQ(report.skipped, 1);
  EXPECT_EQ(m_seen, (std::vector<Seen>{{TRELLIS_REASON_FAX_NUMBER_CHARACTERS, 3, u"Ben", u"030 12"}}));
  // What a caller shows: "row 3: the fax number holds characters other than ..."
  EXPECT_EQ(std::u16string(Trellis_ReasonText(m_seen[0].reason)),
            u"the fax number holds characters other than 0-9 * # : = -");
}

// A book with room for fewer rows than pass: the rest are told last as
// not fitting, by their records' texts; a report without a callback gets
// the same counts.
TEST_F(CompanionImportTest, RowsTheBookHasNoRoomForAreToldLast) {
  m_folder.Write("more.csv", "Ann,0123\r\nBen,030 12\r\nCy,44\r\n" + std::string(40, 'D') + ",55\r\n");
  // The kept record already fills this limit, yet Ann still gets in: room is reckoned for the book
  // as the import will leave it, not as it stands.
  ABIFData_SetLimit_Fax(m_book, 1);
  const TrellisCsvOptions options = Options(0, 1);
  TrellisImportReport report = Report();
  ASSERT_EQ(Trellis_ImportCsv(Path("more.csv").c_str(), &options, IMPORT_DEST_FAX, m_book, &report), 0u);
  EXPECT_EQ(ABIFData_GetCount_Fax(m_book), 1u);
  EXPECT_EQ(report.entries, 4);
  EXPECT_EQ(report.imported, 1);
  EXPECT_EQ(report.skipped, 3);
  // No title row is declared here, so Ben is at position 2. The name of 40 letters comes back with
  // 32, since a row that does not fit is told by its record's text and not by the file's.
  EXPECT_EQ(m_seen, (std::vector<Seen>{{TRELLIS_REASON_FAX_NUMBER_CHARACTERS, 2, u"Ben", u"030 12"},
                                       {TRELLIS_REASON_LIST_FULL, 3, u"Cy", u"44"},
                                       {TRELLIS_REASON_LIST_FULL, 4, std::u16string(32, u'D'), u"55"}}));
  // Without a callback the entries are only counted, which must not change the totals.
  TrellisImportReport counts{sizeof(TrellisImportReport), nullptr, nullptr, -1, -1, -1};
  ASSERT_EQ(Trellis_ImportCsv(Path("more.csv").c_str(), &options, IMPORT_DEST_FAX, m_book, &counts), 0u);
  EXPECT_EQ(counts.entries, 4);
  EXPECT_EQ(counts.imported, 1);
  EXPECT_EQ(counts.skipped, 3);
}

// Every call runs while the table is being built, all on the same book. One look at the book after
// the loop therefore covers all the cases, and the loop itself only compares results.
TEST_F(CompanionImportTest, WhatIsRefusedChangesNothing) {
  const std::u16string csv = Path("in.csv");
  // Each case starts from options that are valid for a fax import and changes one thing, so a
  // refusal can be put down to that change.
  auto csvWith = [&](auto change, uint32_t destination = IMPORT_DEST_FAX) {
    TrellisCsvOptions o = Options(0, 1);
    change(o);
    return Trellis_ImportCsv(csv.c_str(), &o, destination, m_book, nullptr);
  };
  auto none = [](TrellisCsvOptions&) {};
  const TrellisCsvOptions valid = Options(0, 1);
  TrellisImportReport oldReport = Report();
  oldReport.cbSize = 12;
  // Null names with a count that is not 0, once above and once below it. Neither may be read as
  // "all contacts".
  const TrellisContactOptions noNames{sizeof(TrellisContactOptions), nullptr, 1};
  const TrellisContactOptions negative{sizeof(TrellisContactOptions), nullptr, -1};
  const TrellisContactOptions shortOptions{4, nullptr, 0};
  // The address of a plain variable: not null, but no book either, so it has to be turned down as
  // a handle.
  int notABook = 0;
  struct Case {
    const char* what;
    uint32_t result;
    uint32_t expected;
  } cases[] = {
      {"an options size the library does not know", csvWith([](TrellisCsvOptions& o) { o.cbSize = 8; }),
       TRELLIS_E_OPTION},
      {"an unknown flag", csvWith([](TrellisCsvOptions& o) { o.flags = 0x80; }), TRELLIS_E_OPTION},
      {"no name column", csvWith([](TrellisCsvOptions& o) { o.columns[TRELLIS_CSV_NAME] = -1; }), TRELLIS_E_OPTION},
      {"no number column", csvWith([](TrellisCsvOptions& o) { o.columns[TRELLIS_CSV_NUMBER] = -1; }), TRELLIS_E_OPTION},
      {"a column below -1", csvWith([](TrellisCsvOptions& o) { o.columns[TRELLIS_CSV_NAME] = -2; }), TRELLIS_E_OPTION},
      {"a company for a device fax entry", csvWith([](TrellisCsvOptions& o) { o.columns[TRELLIS_CSV_COMPANY] = 2; }),
       TRELLIS_E_OPTION},
      {"a note for an e-mail entry",
       csvWith([](TrellisCsvOptions& o) { o.columns[TRELLIS_CSV_NOTE] = 2; }, IMPORT_DEST_EMAIL), TRELLIS_E_OPTION},
      {"another separator", csvWith([](TrellisCsvOptions& o) { o.separator = '|'; }), TRELLIS_E_OPTION},
      {"an unknown encoding", csvWith([](TrellisCsvOptions& o) { o.encoding = 6; }), TRELLIS_E_OPTION},
      {"a charset for an encoding that takes none", csvWith([](TrellisCsvOptions& o) { o.charset = u"windows-1252"; }),
       TRELLIS_E_OPTION},
      {"a named encoding without its charset",
       csvWith([](TrellisCsvOptions& o) { o.encoding = TRELLIS_CSV_ENCODING_NAMED; }), TRELLIS_E_OPTION},
      {"a charset name that names a path", csvWith([](TrellisCsvOptions& o) {
         o.encoding = TRELLIS_CSV_ENCODING_NAMED;
         // Letters and dots are allowed in a charset name; the slash is what gets this one
         // refused.
         o.charset = u"../../tmp/x";
       }),
       TRELLIS_E_OPTION},
      {"a charset iconv does not know", csvWith([](TrellisCsvOptions& o) {
         o.encoding = TRELLIS_CSV_ENCODING_NAMED;
         // This name has only allowed characters and passes the check of its form, so the refusal
         // has to come later, from the attempt to use it.
         o.charset = u"no-such-charset";
       }),
       TRELLIS_E_OPTION},
      {"several destinations", csvWith(none, 14), TRELLIS_E_OPTION},
      {"no destination", csvWith(none, 0), TRELLIS_E_OPTION},
      {"a report size the library does not know",
       Trellis_ImportCsv(csv.c_str(), &valid, IMPORT_DEST_FAX, m_book, &oldReport), TRELLIS_E_OPTION},
      {"no options", Trellis_ImportCsv(csv.c_str(), nullptr, IMPORT_DEST_FAX, m_book, nullptr), ABIF_E_NULL},
      {"no path", Trellis_ImportCsv(nullptr, &valid, IMPORT_DEST_FAX, m_book, nullptr), ABIF_E_NULL},
      {"a missing file", Trellis_ImportCsv(Path("missing.csv").c_str(), &valid, IMPORT_DEST_FAX, m_book, nullptr), 2u},
      {"no live book, before anything else", Trellis_ImportCsv(nullptr, nullptr, 0, nullptr, nullptr), ABIF_E_HANDLE},
      {"no live book",
       Trellis_ImportContacts(TRELLIS_SOURCE_VCARD, nullptr, nullptr, IMPORT_DEST_FAX, &notABook, nullptr),
       ABIF_E_HANDLE},
      {"an unknown source", Trellis_ImportContacts(IMPORT_SRC_CSV, nullptr, nullptr, IMPORT_DEST_FAX, m_book, nullptr),
       TRELLIS_E_OPTION},
      {"names missing",
       Trellis_ImportContacts(TRELLIS_SOURCE_VCARD, nullptr, &noNames, IMPORT_DEST_FAX, m_book, nullptr),
       TRELLIS_E_OPTION},
      {"a negative count",
       Trellis_ImportContacts(TRELLIS_SOURCE_VCARD, nullptr, &negative, IMPORT_DEST_FAX, m_book, nullptr),
       TRELLIS_E_OPTION},
      {"a contact options size the library does not know",
       Trellis_ImportContacts(TRELLIS_SOURCE_VCARD, nullptr, &shortOptions, IMPORT_DEST_FAX, m_book, nullptr),
       TRELLIS_E_OPTION},
      {"a missing vCard file",
       Trellis_ImportContacts(TRELLIS_SOURCE_VCARD, Path("none.vcf").c_str(), nullptr, IMPORT_DEST_FAX, m_book,
                              nullptr),
       2u},
      {"a wizard report size the library does not know",
       Trellis_RunImportWizard(IMPORT_SRC_CSV, nullptr, IMPORT_DEST_FAX, m_book, 0, &oldReport), TRELLIS_E_OPTION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.result, c.expected);
  }
  EXPECT_TRUE(BookUnchanged());
  // The only reports with a callback in these cases are refused for their size, so nothing may
  // have been collected.
  EXPECT_TRUE(m_seen.empty());
}

// Names match without regard to case: "anna berg" finds Anna Berg. A name that finds nobody is
// told as an entry of its own, while Bert, whom nobody asked for, is not mentioned.
TEST_F(CompanionImportTest, ContactsOfGivenNamesWithTheNamesThatMatchedNothing) {
  m_folder.Write("people.vcf",
                 "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Berg\r\nEMAIL:anna@x.example\r\nEND:VCARD\r\n"
                 "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Bert\r\nEMAIL:bert@x.example\r\nEND:VCARD\r\n");
  const char16_t* names[] = {u"anna berg", u"Zed"};
  const TrellisContactOptions options{sizeof(TrellisContactOptions), names, 2};
  TrellisImportReport report = Report();
  ASSERT_EQ(Trellis_ImportContacts(TRELLIS_SOURCE_VCARD, Path("people.vcf").c_str(), &options, IMPORT_DEST_EMAIL,
                                   m_book, &report),
            0u);
  // The fax record goes even though the import was for e-mail entries: the whole book is replaced,
  // not just the list of the destination.
  EXPECT_EQ(ABIFData_GetCount_Fax(m_book), 0u);
  ASSERT_EQ(ABIFData_GetCount_EMail(m_book), 1u);
  // Only the chosen contact counts as an entry, neither Bert nor the unmatched name.
  EXPECT_EQ(report.entries, 1);
  EXPECT_EQ(report.imported, 1);
  // Zed belongs to no card in the file, so the position is 0, which no real entry has, and the
  // value is empty.
  EXPECT_EQ(m_seen, (std::vector<Seen>{{TRELLIS_REASON_NOT_FOUND, 0, u"Zed", u""}}));
}

// All three rows have letters for a number and are left out. The callback throws at the first, so
// it is called once, but the import still returns 0 with 3 skipped.
TEST_F(CompanionImportTest, ACallbackThatThrowsEndsTheCallsNotTheImport) {
  m_folder.Write("bad.csv", "a,x\nb,y\nc,z\n");
  TrellisCsvOptions options = Options(0, 1);
  int calls = 0;
  TrellisImportReport report{sizeof report,
                             [](void* context, const TrellisSkippedEntry*) {
                               // The lambda has to convert to a plain function pointer and so
                               // cannot capture; the counter reaches it through the context.
                               ++*static_cast<int*>(context);
                               throw std::runtime_error("the caller's own fault");
                             },
                             &calls,
                             0,
                             0,
                             0};
  EXPECT_EQ(Trellis_ImportCsv(Path("bad.csv").c_str(), &options, IMPORT_DEST_FAX, m_book, &report), 0u);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(report.skipped, 3);
  // A file without one good row still counts as a successful import, so it empties the book of its
  // earlier record.
  EXPECT_EQ(ABIFData_GetCount_Fax(m_book), 0u);
}

// The steps build on each other: each changes the settings or the profile in the test folder and
// asks again, which also shows that the answer is worked out anew at each call.
TEST_F(CompanionImportTest, TheSourcesThatCanBeUsed) {
  uint32_t state = 0;
  ASSERT_EQ(Trellis_GetSourceState(IMPORT_SRC_CSV, &state), 0u);
  EXPECT_EQ(state, TRELLIS_SOURCE_STATE_IN_WIZARD | TRELLIS_SOURCE_STATE_READABLE);
  ASSERT_EQ(Trellis_GetSourceState(TRELLIS_SOURCE_VCARD, &state), 0u);
  EXPECT_EQ(state, TRELLIS_SOURCE_STATE_IN_WIZARD | TRELLIS_SOURCE_STATE_READABLE);
  // No Thunderbird profile below the test's home, and no mail settings.
  ASSERT_EQ(Trellis_GetSourceState(TRELLIS_SOURCE_THUNDERBIRD, &state), 0u);
  EXPECT_EQ(state, 0u);
  // Turned on, but still no book to read: the caller can say which is missing.
  m_folder.Write("win.ini", "[Mail]\nMAPIX=1\n");
  ASSERT_EQ(Trellis_GetSourceState(TRELLIS_SOURCE_THUNDERBIRD, &state), 0u);
  EXPECT_EQ(state, TRELLIS_SOURCE_STATE_TURNED_ON);
  // The setting is turned off again before the book exists, so that the next answer shows
  // readability alone.
  m_folder.Write("win.ini", "[Mail]\nMAPIX=0\n");
  testing::TestApplication();
  // The profile's folder must exist before the book is written into it. Its name matches the
  // relative Path=p in profiles.ini, which is how the search gets from the profile list to the
  // book.
  std::filesystem::create_directories(m_folder.Path() / ".thunderbird/p");
  m_folder.Write(".thunderbird/profiles.ini", "[Profile0]\nName=default\nIsRelative=1\nPath=p\nDefault=1\n");
  // A book without contacts is enough, since readable means that a book was found, not that it
  // holds anything.
  testing::WriteAbook(m_folder.File(".thunderbird/p/abook.sqlite"), {});
  ASSERT_EQ(Trellis_GetSourceState(TRELLIS_SOURCE_THUNDERBIRD, &state), 0u);
  EXPECT_EQ(state, TRELLIS_SOURCE_STATE_READABLE) << "readable, but the wizard offers it only when asked to";
  m_folder.Write("win.ini", "[Mail]\nMAPIX=1\n");
  ASSERT_EQ(Trellis_GetSourceState(TRELLIS_SOURCE_THUNDERBIRD, &state), 0u);
  // With both the book and the setting in place, the wizard's bit joins the other two.
  EXPECT_EQ(state, TRELLIS_SOURCE_STATE_IN_WIZARD | TRELLIS_SOURCE_STATE_READABLE | TRELLIS_SOURCE_STATE_TURNED_ON);
  EXPECT_EQ(Trellis_GetSourceState(7, &state), TRELLIS_E_OPTION);
  EXPECT_EQ(Trellis_GetSourceState(IMPORT_SRC_CSV, nullptr), ABIF_E_NULL);
}

}  // namespace
}  // namespace trellis
