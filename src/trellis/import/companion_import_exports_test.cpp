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

struct Seen {
  uint32_t reason;
  int32_t position;
  std::u16string name;
  std::u16string value;
  bool operator==(const Seen&) const = default;
};

void Collect(void* context, const TrellisSkippedEntry* entry) {
  EXPECT_EQ(entry->cbSize, sizeof(TrellisSkippedEntry));
  static_cast<std::vector<Seen>*>(context)->push_back({entry->reason, entry->position, entry->name, entry->value});
}

TrellisCsvOptions Options(int32_t name, int32_t number) {
  TrellisCsvOptions o{};
  o.cbSize = sizeof o;
  o.columns[TRELLIS_CSV_NAME] = name;
  o.columns[TRELLIS_CSV_NUMBER] = number;
  for (int i = 2; i < TRELLIS_CSV_COLUMNS; ++i) o.columns[i] = -1;
  return o;
}

class CompanionImportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder.Env().SetLocale("C");
    m_folder.Write("in.csv", "Name,Fax\r\nAnn,0123\r\nBen,030 12\r\nCy,44\r\n");
    m_book = ABIFData_Create();
    const CAbifFaxData kept = testing::Fax(7, u"Kept", u"7");
    ABIFData_Add_Fax(m_book, 1, &kept);
  }
  void TearDown() override { ABIFData_Delete(m_book); }
  std::u16string Path(const char* name) const { return platform::Utf8ToUtf16(m_folder.File(name)); }
  TrellisImportReport Report() {
    return TrellisImportReport{sizeof(TrellisImportReport), &Collect, &m_seen, -1, -1, -1};
  }
  bool BookUnchanged() const {
    CAbifFaxData r;
    return ABIFData_GetCount_Fax(m_book) == 1 && ABIFData_GetAt_Fax(m_book, 0, &r) == 0 && r.wNumber == 7;
  }

  testing::CTestFolder m_folder;
  void* m_book = nullptr;
  std::vector<Seen> m_seen;
};

TEST_F(CompanionImportTest, ACsvFileWithItsReport) {
  TrellisCsvOptions options = Options(0, 1);
  options.flags = TRELLIS_CSV_TITLE_ROW;
  TrellisImportReport report = Report();
  ASSERT_EQ(Trellis_ImportCsv(Path("in.csv").c_str(), &options, IMPORT_DEST_FAX, m_book, &report), 0u);
  EXPECT_EQ(ABIFData_GetCount_Fax(m_book), 2u);
  CAbifFaxData r;
  ASSERT_EQ(ABIFData_GetAt_Fax(m_book, 1, &r), 0u);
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
  ABIFData_SetLimit_Fax(m_book, 1);
  const TrellisCsvOptions options = Options(0, 1);
  TrellisImportReport report = Report();
  ASSERT_EQ(Trellis_ImportCsv(Path("more.csv").c_str(), &options, IMPORT_DEST_FAX, m_book, &report), 0u);
  EXPECT_EQ(ABIFData_GetCount_Fax(m_book), 1u);
  EXPECT_EQ(report.entries, 4);
  EXPECT_EQ(report.imported, 1);
  EXPECT_EQ(report.skipped, 3);
  EXPECT_EQ(m_seen, (std::vector<Seen>{{TRELLIS_REASON_FAX_NUMBER_CHARACTERS, 2, u"Ben", u"030 12"},
                                       {TRELLIS_REASON_LIST_FULL, 3, u"Cy", u"44"},
                                       {TRELLIS_REASON_LIST_FULL, 4, std::u16string(32, u'D'), u"55"}}));
  TrellisImportReport counts{sizeof(TrellisImportReport), nullptr, nullptr, -1, -1, -1};
  ASSERT_EQ(Trellis_ImportCsv(Path("more.csv").c_str(), &options, IMPORT_DEST_FAX, m_book, &counts), 0u);
  EXPECT_EQ(counts.entries, 4);
  EXPECT_EQ(counts.imported, 1);
  EXPECT_EQ(counts.skipped, 3);
}

TEST_F(CompanionImportTest, WhatIsRefusedChangesNothing) {
  const std::u16string csv = Path("in.csv");
  // Refused alike by the options of both versions.
  auto csvWith = [&](auto change, uint32_t destination = IMPORT_DEST_FAX) {
    TrellisCsvOptions o = Options(0, 1);
    change(o);
    TrellisCsvOptions first = o;
    if (first.cbSize == sizeof first) first.cbSize = TRELLIS_CSV_OPTIONS_V1_SIZE;
    const uint32_t v1 = Trellis_ImportCsv(csv.c_str(), &first, destination, m_book, nullptr);
    const uint32_t v2 = Trellis_ImportCsv(csv.c_str(), &o, destination, m_book, nullptr);
    EXPECT_EQ(v1, v2);
    return v2;
  };
  // Refused by the options of version 2.
  auto mappedWith = [&](auto change) {
    TrellisCsvOptions o = Options(0, 1);
    o.flags = TRELLIS_CSV_TITLE_ROW;
    change(o);
    return Trellis_ImportCsv(csv.c_str(), &o, IMPORT_DEST_FAX, m_book, nullptr);
  };
  auto none = [](TrellisCsvOptions&) {};
  const TrellisCsvOptions valid = Options(0, 1);
  TrellisImportReport oldReport = Report();
  oldReport.cbSize = 12;
  const TrellisContactOptions noNames{sizeof(TrellisContactOptions), nullptr, 1};
  const TrellisContactOptions negative{sizeof(TrellisContactOptions), nullptr, -1};
  const TrellisContactOptions shortOptions{4, nullptr, 0};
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
      {"an unknown encoding", csvWith([](TrellisCsvOptions& o) { o.encoding = 7; }), TRELLIS_E_OPTION},
      {"version 1 finds no encoding",
       [&] {
         TrellisCsvOptions o = Options(0, 1);
         o.cbSize = TRELLIS_CSV_OPTIONS_V1_SIZE;
         o.encoding = TRELLIS_CSV_ENCODING_FIND;
         return Trellis_ImportCsv(csv.c_str(), &o, IMPORT_DEST_FAX, m_book, nullptr);
       }(),
       TRELLIS_E_OPTION},
      {"version 1 finds no separator",
       [&] {
         TrellisCsvOptions o = Options(0, 1);
         o.cbSize = TRELLIS_CSV_OPTIONS_V1_SIZE;
         o.flags = TRELLIS_CSV_FIND_SEPARATOR;
         return Trellis_ImportCsv(csv.c_str(), &o, IMPORT_DEST_FAX, m_book, nullptr);
       }(),
       TRELLIS_E_OPTION},
      {"an unknown preset", mappedWith([](TrellisCsvOptions& o) { o.preset = 99; }), TRELLIS_E_OPTION},
      {"a mapping that cannot be read",
       mappedWith([](TrellisCsvOptions& o) { o.fields[TRELLIS_CSV_NUMBER] = u"{Fax"; }), TRELLIS_E_OPTION},
      {"a column that is not there", mappedWith([](TrellisCsvOptions& o) { o.fields[TRELLIS_CSV_NUMBER] = u"Faks"; }),
       TRELLIS_E_OPTION},
      {"a title without a title row", mappedWith([](TrellisCsvOptions& o) {
         o.flags = 0;
         o.fields[TRELLIS_CSV_NUMBER] = u"Fax";
       }),
       TRELLIS_E_OPTION},
      {"a mapping for a field a device fax entry has not",
       mappedWith([](TrellisCsvOptions& o) { o.fields[TRELLIS_CSV_NOTE] = u"Fax"; }), TRELLIS_E_OPTION},
      {"a charset for an encoding that takes none", csvWith([](TrellisCsvOptions& o) { o.charset = u"windows-1252"; }),
       TRELLIS_E_OPTION},
      {"a named encoding without its charset",
       csvWith([](TrellisCsvOptions& o) { o.encoding = TRELLIS_CSV_ENCODING_NAMED; }), TRELLIS_E_OPTION},
      {"a charset name that names a path", csvWith([](TrellisCsvOptions& o) {
         o.encoding = TRELLIS_CSV_ENCODING_NAMED;
         o.charset = u"../../tmp/x";
       }),
       TRELLIS_E_OPTION},
      {"a charset iconv does not know", csvWith([](TrellisCsvOptions& o) {
         o.encoding = TRELLIS_CSV_ENCODING_NAMED;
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
  EXPECT_TRUE(m_seen.empty());
}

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
  EXPECT_EQ(ABIFData_GetCount_Fax(m_book), 0u);
  ASSERT_EQ(ABIFData_GetCount_EMail(m_book), 1u);
  EXPECT_EQ(report.entries, 1);
  EXPECT_EQ(report.imported, 1);
  EXPECT_EQ(m_seen, (std::vector<Seen>{{TRELLIS_REASON_NOT_FOUND, 0, u"Zed", u""}}));
}

TEST_F(CompanionImportTest, ACallbackThatThrowsEndsTheCallsNotTheImport) {
  m_folder.Write("bad.csv", "a,x\nb,y\nc,z\n");
  TrellisCsvOptions options = Options(0, 1);
  int calls = 0;
  TrellisImportReport report{sizeof report,
                             [](void* context, const TrellisSkippedEntry*) {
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
  EXPECT_EQ(ABIFData_GetCount_Fax(m_book), 0u);
}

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
  m_folder.Write("win.ini", "[Mail]\nMAPIX=0\n");
  testing::TestApplication();
  std::filesystem::create_directories(m_folder.Path() / ".thunderbird/p");
  m_folder.Write(".thunderbird/profiles.ini", "[Profile0]\nName=default\nIsRelative=1\nPath=p\nDefault=1\n");
  testing::WriteAbook(m_folder.File(".thunderbird/p/abook.sqlite"), {});
  ASSERT_EQ(Trellis_GetSourceState(TRELLIS_SOURCE_THUNDERBIRD, &state), 0u);
  EXPECT_EQ(state, TRELLIS_SOURCE_STATE_READABLE) << "readable, but the wizard offers it only when asked to";
  m_folder.Write("win.ini", "[Mail]\nMAPIX=1\n");
  ASSERT_EQ(Trellis_GetSourceState(TRELLIS_SOURCE_THUNDERBIRD, &state), 0u);
  EXPECT_EQ(state, TRELLIS_SOURCE_STATE_IN_WIZARD | TRELLIS_SOURCE_STATE_READABLE | TRELLIS_SOURCE_STATE_TURNED_ON);
  EXPECT_EQ(Trellis_GetSourceState(7, &state), TRELLIS_E_OPTION);
  EXPECT_EQ(Trellis_GetSourceState(IMPORT_SRC_CSV, nullptr), ABIF_E_NULL);
}

// ---- CSV files as people have them ----------------------------------------------

// "number|name|phone|company|note" per PC-fax entry of a book handle.
std::vector<std::string> PcFaxOf(void* book) {
  std::vector<std::string> lines;
  CAbifMyFaxData r;
  for (int32_t i = 0; ABIFData_GetAt_MyFax(book, i, &r) == 0; ++i) {
    lines.push_back(std::to_string(r.wNumber) + "|" + platform::Utf16ToUtf8(r.szName) + "|" +
                    platform::Utf16ToUtf8(r.szPhoneNumber) + "|" + platform::Utf16ToUtf8(r.szCompanyName) + "|" +
                    platform::Utf16ToUtf8(r.szNote));
  }
  return lines;
}

struct Described {
  std::vector<std::vector<std::u16string>> columns;  // title, first value
  std::vector<TrellisCsvField> fields;
  std::vector<std::u16string> mappings, faultTexts;
};

void OnColumn(void* context, const TrellisCsvColumn* c) {
  EXPECT_EQ(c->cbSize, sizeof(TrellisCsvColumn));
  auto* d = static_cast<Described*>(context);
  EXPECT_EQ(c->index, static_cast<int32_t>(d->columns.size()));
  d->columns.push_back({c->title, c->firstValue});
}

void OnField(void* context, const TrellisCsvField* f) {
  auto* d = static_cast<Described*>(context);
  d->fields.push_back(*f);
  d->mappings.emplace_back(f->mapping);
  d->faultTexts.emplace_back(f->faultText);
}

TrellisCsvOptions Found() {
  TrellisCsvOptions o = Options(-1, -1);
  o.flags = TRELLIS_CSV_TITLE_ROW | TRELLIS_CSV_FIND_SEPARATOR | TRELLIS_CSV_FIND_PRESET;
  o.encoding = TRELLIS_CSV_ENCODING_FIND;
  return o;
}

TEST_F(CompanionImportTest, AGoogleExportIsDescribedAndImportedAsFound) {
  m_folder.Write("google.csv",
                 "\xEF\xBB\xBF"
                 "First Name,Last Name,Organization Name,Labels,Phone 1 - Label,Phone 1 - Value,"
                 "Phone 2 - Label,Phone 2 - Value,Notes\r\n"
                 "Ann,Lee,Acme,* myContacts,Mobile,0171,Work Fax,0123 ::: 0456,\"two\r\nlines\"\r\n"
                 "Ben,,,* myContacts,Home Fax,555-1,,,\r\n"
                 "Cy,Dee,,,Mobile,0172,,,\r\n");
  const TrellisCsvOptions options = Found();
  Described d;
  TrellisCsvDescription description{};
  description.cbSize = sizeof description;
  description.onColumn = &OnColumn;
  description.onField = &OnField;
  description.context = &d;
  ASSERT_EQ(Trellis_DescribeCsv(Path("google.csv").c_str(), &options, IMPORT_DEST_PCFAX, &description), 0u);
  EXPECT_EQ(description.separator, u',');
  EXPECT_EQ(description.separatorFound, 1u);
  EXPECT_EQ(description.encoding, TRELLIS_CSV_ENCODING_UTF8);
  EXPECT_EQ(description.encodingFoundBy, TRELLIS_CSV_FOUND_BYTE_ORDER_MARK);
  EXPECT_EQ(std::u16string(description.charset), u"UTF-8");
  EXPECT_EQ(description.preset, TRELLIS_CSV_PRESET_GOOGLE);
  EXPECT_EQ(description.presetFound, 1u);
  EXPECT_EQ(description.columns, 9);
  EXPECT_EQ(description.complete, 1u);
  ASSERT_EQ(d.columns.size(), 9u);
  EXPECT_EQ(d.columns[0], (std::vector<std::u16string>{u"First Name", u"Ann"}));
  EXPECT_EQ(d.columns[8], (std::vector<std::u16string>{u"Notes", u"two\r\nlines"}));
  // Every field of a PC-fax entry, communication mode among them.
  ASSERT_EQ(d.fields.size(), 5u);
  EXPECT_EQ(d.mappings,
            (std::vector<std::u16string>{u"{First Name} {Last Name}",
                                         u"Phone 1 - Value[Phone 1 - Label~fax]|Phone 2 - Value[Phone 2 - Label~fax]",
                                         u"Organization Name", u"Notes", u""}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d.fields[i].origin, TRELLIS_CSV_ORIGIN_PRESET) << i;
  EXPECT_EQ(d.fields[4].origin, TRELLIS_CSV_ORIGIN_NONE);

  TrellisImportReport report = Report();
  ASSERT_EQ(Trellis_ImportCsv(Path("google.csv").c_str(), &options, IMPORT_DEST_PCFAX, m_book, &report), 0u);
  EXPECT_EQ(PcFaxOf(m_book), (std::vector<std::string>{"1|Ann Lee|0123|Acme|two\r\nlines", "2|Ben|555-1||"}));
  EXPECT_EQ(report.entries, 3);
  EXPECT_EQ(m_seen, (std::vector<Seen>{{TRELLIS_REASON_COLUMN_MISSING, 4, u"Cy Dee", u""}}));
}

TEST_F(CompanionImportTest, WhatAMappingCannotUseIsDescribedAndRefused) {
  m_folder.Write("list.csv", "Name;Fax\r\nAnn;0123\r\n");
  struct Case {
    const char* what;
    const char16_t* number;
    uint32_t flags;
    uint32_t fault;
    int32_t position;
    std::u16string text;
  } cases[] = {
      {"no such column", u"Faks", TRELLIS_CSV_TITLE_ROW, TRELLIS_CSV_FAULT_NO_SUCH_COLUMN, -1, u"Faks"},
      {"cannot be read", u"{Fax} {Name", TRELLIS_CSV_TITLE_ROW, TRELLIS_CSV_FAULT_SYNTAX, 6, u""},
      {"no title row", u"Fax", 0, TRELLIS_CSV_FAULT_NO_TITLES, -1, u"Fax"},
      {"no such number", u"#3", TRELLIS_CSV_TITLE_ROW, TRELLIS_CSV_FAULT_NO_SUCH_NUMBER, -1, u"#3"},
      {"no number at all", nullptr, TRELLIS_CSV_TITLE_ROW, TRELLIS_CSV_FAULT_NOT_MAPPED, -1, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TrellisCsvOptions options = Options(-1, -1);
    options.flags = c.flags | TRELLIS_CSV_FIND_SEPARATOR;
    options.fields[TRELLIS_CSV_NAME] = u"#1";
    options.fields[TRELLIS_CSV_NUMBER] = c.number;
    Described d;
    TrellisCsvDescription description{};
    description.cbSize = sizeof description;
    description.onField = &OnField;
    description.context = &d;
    ASSERT_EQ(Trellis_DescribeCsv(Path("list.csv").c_str(), &options, IMPORT_DEST_FAX, &description), 0u);
    EXPECT_EQ(description.separator, u';');
    EXPECT_EQ(description.complete, 0u);
    ASSERT_EQ(d.fields.size(), 2u);
    EXPECT_EQ(d.fields[0].fault, TRELLIS_CSV_FAULT_NONE);
    EXPECT_EQ(d.fields[1].fault, c.fault);
    EXPECT_EQ(d.fields[1].faultPosition, c.position);
    EXPECT_EQ(d.faultTexts[1], c.text);
    EXPECT_NE(Trellis_CsvFaultText(c.fault), nullptr);
    EXPECT_EQ(Trellis_ImportCsv(Path("list.csv").c_str(), &options, IMPORT_DEST_FAX, m_book, nullptr),
              TRELLIS_E_OPTION);
    EXPECT_TRUE(BookUnchanged());
  }
  EXPECT_EQ(Trellis_CsvFaultText(TRELLIS_CSV_FAULT_NO_SUCH_FIELD + 1), nullptr);
}

TEST_F(CompanionImportTest, TheOptionsOfBothVersionsReadTheSameAssignmentAlike) {
  m_folder.Write("semi.csv", "Name;Fax;Company\r\nM\xFCller;0123;Acme\r\nBen;030 12;\r\n");
  m_folder.Env().SetLocale("de_DE.UTF-8");
  TrellisCsvOptions v2 = Options(0, 1);
  v2.columns[TRELLIS_CSV_COMPANY] = 2;
  v2.flags = TRELLIS_CSV_TITLE_ROW;
  v2.separator = u';';
  v2.encoding = TRELLIS_CSV_ENCODING_NAMED;
  v2.charset = u"windows-1252";
  TrellisCsvOptions v1 = v2;
  v1.cbSize = TRELLIS_CSV_OPTIONS_V1_SIZE;
  TrellisCsvOptions found = v2;
  found.flags |= TRELLIS_CSV_FIND_SEPARATOR;
  found.encoding = TRELLIS_CSV_ENCODING_FIND;
  found.charset = nullptr;
  std::vector<std::vector<std::string>> records;
  for (const TrellisCsvOptions* o : {&v1, &v2, &found}) {
    ASSERT_EQ(Trellis_ImportCsv(Path("semi.csv").c_str(), o, IMPORT_DEST_PCFAX, m_book, nullptr), 0u);
    records.push_back(PcFaxOf(m_book));
  }
  EXPECT_EQ(records[0], (std::vector<std::string>{"1|M\xC3\xBCller|0123|Acme|"}));
  EXPECT_EQ(records[1], records[0]);
  EXPECT_EQ(records[2], records[0]);
}

TEST_F(CompanionImportTest, ThePresetsAreListed) {
  std::vector<std::u16string> keys;
  TrellisCsvPresetInfo info{};
  info.cbSize = sizeof info;
  for (int32_t i = 0; Trellis_GetCsvPresetAt(i, &info) == 0; ++i) {
    keys.emplace_back(info.key);
    EXPECT_NE(info.title, nullptr);
  }
  EXPECT_EQ(keys, (std::vector<std::u16string>{u"thunderbird", u"outlook", u"outlook-de", u"google-csv", u"google"}));
  EXPECT_EQ(Trellis_GetCsvPresetAt(-1, &info), ABIF_E_INDEX);
  EXPECT_EQ(Trellis_GetCsvPresetAt(0, nullptr), ABIF_E_NULL);
  info.cbSize = 4;
  EXPECT_EQ(Trellis_GetCsvPresetAt(0, &info), TRELLIS_E_OPTION);
}

}  // namespace
}  // namespace trellis
