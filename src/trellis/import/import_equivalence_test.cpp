// The import without the wizard makes the records the wizard makes of the
// same file and choice, and names the same rows and contacts as left out
// for the same reasons. The wizard is driven as a person drives it: mouse
// clicks on its buttons, lists and boxes, and keys, through the companion
// interface's Trellis_RunImportWizard; the other side is
// Trellis_ImportCsv and Trellis_ImportContacts. The sources: CSV rows of
// every kind, the cards that phones, mail programs and web address books
// write, and a Thunderbird address book.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>

#include "testing/real_input.h"
#include "testing/scoped_clock.h"
#include "testing/test_folder.h"
#include "trellis/companion.h"
#include "trellis/core/records.h"
#include "trellis/import/wizard_test_support.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/sources/sources_test_support.h"
#include "trellis/sources/vcard_contacts.h"

namespace trellis::import_equivalence {
namespace {

using namespace trellis::testing;

constexpr char kWizardSheet[] = "L10nPropSheet";

struct Left {
  uint32_t reason;
  int32_t position;
  std::u16string name;
  std::u16string value;
  bool operator==(const Left&) const = default;
};
void PrintTo(const Left& l, std::ostream* os) {
  *os << l.reason << "@" << l.position << " " << U8(l.name) << "|" << U8(l.value);
}

// What an import gave: the records as their bytes in number order, and
// what it told of the entries it read and left out.
struct Outcome {
  uint32_t result = 0xFFFFFFFF;
  std::vector<std::string> records;
  std::vector<Left> left;
  int32_t entries = -1;
  int32_t imported = -1;
};

void Collect(void* context, const TrellisSkippedEntry* e) {
  static_cast<std::vector<Left>*>(context)->push_back({e->reason, e->position, e->name, e->value});
}

template <typename Record>
std::vector<std::string> RecordBytes(void* book, uint32_t (*count)(void*), uint32_t (*getAt)(void*, int32_t, Record*)) {
  std::vector<std::pair<uint16_t, std::string>> numbered;
  for (int32_t i = 0; i < static_cast<int32_t>(count(book)); ++i) {
    Record r;
    EXPECT_EQ(getAt(book, i, &r), 0u);
    numbered.emplace_back(GetNumber(r), std::string(reinterpret_cast<const char*>(&r), sizeof r));
  }
  std::sort(numbered.begin(), numbered.end());
  std::vector<std::string> out;
  for (auto& [number, bytes] : numbered) out.push_back(std::move(bytes));
  return out;
}

std::vector<std::string> RecordsOf(void* book, uint32_t destination) {
  // One list only is ever filled, and the others stay empty.
  const uint32_t total = ABIFData_GetCount_MyFax(book) + ABIFData_GetCount_Fax(book) + ABIFData_GetCount_EMail(book);
  std::vector<std::string> records;
  if (destination == IMPORT_DEST_PCFAX) records = RecordBytes(book, &ABIFData_GetCount_MyFax, &ABIFData_GetAt_MyFax);
  if (destination == IMPORT_DEST_FAX) records = RecordBytes(book, &ABIFData_GetCount_Fax, &ABIFData_GetAt_Fax);
  if (destination == IMPORT_DEST_EMAIL) records = RecordBytes(book, &ABIFData_GetCount_EMail, &ABIFData_GetAt_EMail);
  EXPECT_EQ(records.size(), total);
  return records;
}

// Runs `call` with a new book and a report, and collects both.
template <typename Call>
Outcome RunImport(uint32_t destination, Call call) {
  Outcome out;
  void* book = ABIFData_Create();
  TrellisImportReport report{sizeof report, &Collect, &out.left, -1, -1, -1};
  out.result = call(book, &report);
  out.records = RecordsOf(book, destination);
  out.entries = report.entries;
  out.imported = report.imported;
  ABIFData_Delete(book);
  return out;
}

QPushButton* SheetButton(QWidget* sheet, int id) { return static_cast<CL10NPropSheet*>(sheet)->Button(id); }

// Next on every page until the confirmation page, with the field page
// taking the assignment as a person makes it there.
void ToConfirmation(QWidget* sheet, const TrellisCsvOptions* csv) {
  for (int i = 0; i < 4 && ActiveTemplate(sheet) != IDD_IMPORT_CONFIRM; ++i) {
    QWidget* page = ActivePage(sheet);
    if (ActiveTemplate(sheet) == IDD_IMPORT_FIELDS && csv != nullptr) {
      if (csv->flags & TRELLIS_CSV_TITLE_ROW) {
        ASSERT_TRUE(Click(FindControl(page, IDC_FIRST_ROW_TITLE)));
      }
      auto* columns = qobject_cast<QAbstractItemView*>(FindControl(page, IDC_COLUMN_LIST));
      for (int slot = 0; slot < 4; ++slot) {
        if (csv->columns[slot] < 0) continue;
        ASSERT_TRUE(ClickRow(columns, csv->columns[slot])) << "column " << csv->columns[slot];
        ASSERT_TRUE(Click(FindControl(page, IDC_ASSIGN_FIRST + slot))) << "slot " << slot;
      }
    }
    ASSERT_TRUE(Click(SheetButton(sheet, ID_WIZNEXT))) << "Next on page " << ActiveTemplate(sheet);
  }
  ASSERT_EQ(ActiveTemplate(sheet), IDD_IMPORT_CONFIRM);
}

// The record selection dialog: every row into the chosen list, then OK.
void ChooseEveryRow(QWidget* dialog) {
  QTreeView* available = List(dialog, IDC_AVAILABLE_LIST);
  if (RowCount(available) > 0) {
    ASSERT_TRUE(ClickRow(available, 0));
    PressKey(available, Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(SelectedCount(available), RowCount(available));
    ASSERT_TRUE(Click(FindControl(dialog, IDC_ADD_RECORDS)));
  }
  ASSERT_TRUE(Click(FindControl(dialog, IDOK)));
}

// The address source's dialog: the entries of these names, one after the
// other, into the well, then OK.
void ChooseEntries(QWidget* dialog, const std::vector<std::u16string>& names) {
  QTreeView* entries = List(dialog, IDC_ADDRESS_ENTRIES);
  for (const std::u16string& name : names) {
    const int row = RowOf(entries, QString::fromStdU16String(name));
    ASSERT_GE(row, 0) << U8(name);
    ASSERT_TRUE(ClickRow(entries, row));
    ASSERT_TRUE(Click(FindControl(dialog, IDC_ADDRESS_SELECT)));
  }
  ASSERT_TRUE(Click(FindControl(dialog, IDOK)));
}

// The wizard from its first page to Finish, with `choose` answering the
// dialog that the confirmation page opens.
Outcome ThroughTheWizard(uint32_t sourceType, const std::u16string& path, uint32_t destination,
                         const TrellisCsvOptions* csv, const std::function<void(QWidget*)>& choose,
                         int chooserTemplate) {
  CModalScript script;
  script.Then(kWizardSheet, [&](QWidget* sheet) { ToConfirmation(sheet, csv); })
      .Then(chooserTemplate, choose)
      .Then(kWizardSheet, [&](QWidget* sheet) { ASSERT_TRUE(Click(SheetButton(sheet, ID_WIZFINISH))); });
  Outcome out = RunImport(destination, [&](void* book, TrellisImportReport* report) {
    return script.Run([&] { return Trellis_RunImportWizard(sourceType, path.c_str(), destination, book, 0, report); });
  });
  EXPECT_TRUE(script.Finished()) << script.Unexpected().join(",").toStdString();
  return out;
}

void ExpectSame(const Outcome& wizard, const Outcome& direct) {
  EXPECT_EQ(wizard.result, 0u);
  EXPECT_EQ(direct.result, 0u);
  EXPECT_EQ(direct.records, wizard.records);
  EXPECT_EQ(direct.left, wizard.left);
  EXPECT_EQ(direct.entries, wizard.entries);
  EXPECT_EQ(direct.imported, wizard.imported);
  EXPECT_EQ(direct.imported, static_cast<int32_t>(direct.records.size()));
}

class ImportEquivalenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TestApplication();
    CLangId::Set(1033);
    m_folder.Env().SetLocale("C");
  }
  void TearDown() override { CLangId::Set(0); }
  std::u16string Path(const std::string& name) const { return platform::Utf8ToUtf16(m_folder.File(name)); }

  CTestFolder m_folder;
  // Records carry the time they are made: both sides make them in the same second.
  ScopedClock m_clock{1700000000};
};

// Rows of every kind: good ones, numbers and addresses the device does not
// take, names it cannot show, missing and empty columns, texts longer than
// their fields, line breaks and commas inside quotes, a blank line.
constexpr char kEveryKindOfRow[] =
    "Name,Fax,Company,Note,Mail\r\n"
    "Zoe Alpha,111,Acme,\"first\r\nsecond\",zoe@example.com\r\n"
    "bob beta,+49 222,,,bob+x@example.com\r\n"
    "\"Lee, Ann\",333,Corp,n3,ann@example.com\r\n"
    "J\xC3\xB6rg,444,,,j\xC3\xB6rg@example.com\r\n"
    ",555,No Name,,none@example.com\r\n"
    "Short Row\r\n"
    "\r\n"
    "An Extremely Long Name Of Forty Chars!!,12345678901234567890123456789012345678901234567890999,,,\r\n"
    "Dee,0:1=2-3*4#5,,,dee@example.org,\r\n"
    "Eve, 66,,,eve@example.org\r\n";

TEST_F(ImportEquivalenceTest, CsvRowsForEveryDestination) {
  m_folder.Write("rows.csv", kEveryKindOfRow);
  struct Case {
    uint32_t destination;
    std::array<int32_t, 4> columns;
  } cases[] = {
      {IMPORT_DEST_PCFAX, {0, 1, 2, 3}},
      {IMPORT_DEST_FAX, {0, 1, -1, -1}},
      {IMPORT_DEST_EMAIL, {0, 4, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    TrellisCsvOptions options{};
    options.cbSize = sizeof options;
    options.flags = TRELLIS_CSV_TITLE_ROW;
    for (int i = 0; i < 4; ++i) options.columns[i] = c.columns[static_cast<size_t>(i)];
    options.columns[TRELLIS_CSV_COMM_MODE] = -1;
    const Outcome wizard =
        ThroughTheWizard(IMPORT_SRC_CSV, Path("rows.csv"), c.destination, &options, ChooseEveryRow, IDD_SELECT_RECORDS);
    const Outcome direct = RunImport(c.destination, [&](void* book, TrellisImportReport* report) {
      return Trellis_ImportCsv(Path("rows.csv").c_str(), &options, c.destination, book, report);
    });
    ExpectSame(wizard, direct);
    EXPECT_FALSE(direct.records.empty());
    EXPECT_FALSE(direct.left.empty());
  }
}

// The names of a vCard file's contacts in the file's order, as a person
// finds them in the address dialog and takes them one after the other.
std::vector<std::u16string> OfferedNames(const std::string& bytes) {
  CContactBook book;
  ReadVCardContacts(bytes, book);
  std::vector<std::u16string> names;
  for (uint32_t i = 0; i < book.Count(); ++i) {
    if (book.Entry(i).bListed) names.push_back(book.DisplayName(i));
  }
  return names;
}

TEST_F(ImportEquivalenceTest, TheCardsOfPhonesMailProgramsAndWebAddressBooks) {
  const std::filesystem::path shared = TRELLIS_VCARD_DIR;
  std::vector<std::filesystem::path> files;
  std::string all;
  for (const auto& entry : std::filesystem::directory_iterator(shared)) {
    if (entry.path().extension() == ".vcf") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 6u);
  for (const auto& f : files) all += ReadFile(f.string());
  // Every card of every file in one book as well: several contacts to choose.
  m_folder.Write("all.vcf", all);
  files.push_back(m_folder.File("all.vcf"));
  size_t recordsSeen = 0;
  for (const std::filesystem::path& file : files) {
    const std::vector<std::u16string> names = OfferedNames(ReadFile(file.string()));
    for (const uint32_t destination : {IMPORT_DEST_FAX, IMPORT_DEST_PCFAX, IMPORT_DEST_EMAIL}) {
      SCOPED_TRACE(file.filename().string() + " to " + std::to_string(destination));
      const std::u16string path = platform::Utf8ToUtf16(file.string());
      const Outcome wizard = ThroughTheWizard(
          IMPORT_SRC_WAB, path, destination, nullptr, [&](QWidget* d) { ChooseEntries(d, names); }, IDD_ADDRESS_SELECT);
      const Outcome direct = RunImport(destination, [&](void* book, TrellisImportReport* report) {
        return Trellis_ImportContacts(TRELLIS_SOURCE_VCARD, path.c_str(), nullptr, destination, book, report);
      });
      ExpectSame(wizard, direct);
      recordsSeen += direct.records.size();
    }
  }
  EXPECT_GT(recordsSeen, 10u);
}

TEST_F(ImportEquivalenceTest, AThunderbirdAddressBook) {
  std::filesystem::create_directories(m_folder.Path() / ".thunderbird/p");
  m_folder.Write(".thunderbird/profiles.ini", "[Profile0]\nName=default\nIsRelative=1\nPath=p\nDefault=1\n");
  m_folder.Write("win.ini", "[Mail]\nMAPIX=1\n");
  WriteAbook(m_folder.File(".thunderbird/p/abook.sqlite"),
             {"INSERT INTO properties (card, name, value) VALUES "
              "('a', 'DisplayName', 'Anna Berg'), ('a', 'PrimaryEmail', 'anna@x.example'), "
              "('a', 'SecondEmail', 'anna@home.example'), ('a', 'FaxNumber', '5550100'), ('a', 'Company', 'Acme'), "
              "('b', 'FirstName', 'Bert'), ('b', 'LastName', 'Cole'), ('b', 'FaxNumber', '555 0101'), "
              "('b', 'PrimaryEmail', 'bert@x.example'), "
              "('c', 'DisplayName', 'Cleo'), ('c', 'FaxNumber', '5550102'), ('c', 'Notes', 'Night line'), "
              "('d', 'DisplayName', 'Dana'), ('d', 'PrimaryEmail', 'dana+news@x.example')",
              "INSERT INTO lists (uid, name, description) VALUES ('l', 'Team', 'The team')",
              "INSERT INTO list_cards (list, card) VALUES ('l', 'b'), ('l', 'a')"});
  struct Choice {
    const char* what;
    std::vector<std::u16string> chosen;  // in the wizard's address dialog
    std::vector<std::u16string> names;   // without the wizard: empty for every contact
  } choices[] = {
      {"every contact", {u"Anna Berg", u"Bert Cole", u"Cleo", u"Dana"}, {}},
      {"a list", {u"Team"}, {u"team"}},
  };
  for (const Choice& choice : choices) {
    for (const uint32_t destination : {IMPORT_DEST_FAX, IMPORT_DEST_PCFAX, IMPORT_DEST_EMAIL}) {
      SCOPED_TRACE(std::string(choice.what) + " to " + std::to_string(destination));
      const Outcome wizard = ThroughTheWizard(
          IMPORT_SRC_MAPI, u"", destination, nullptr, [&](QWidget* d) { ChooseEntries(d, choice.chosen); },
          IDD_ADDRESS_SELECT);
      std::vector<const char16_t*> names;
      for (const std::u16string& n : choice.names) names.push_back(n.c_str());
      const TrellisContactOptions options{sizeof options, names.data(), static_cast<int32_t>(names.size())};
      const Outcome direct = RunImport(destination, [&](void* book, TrellisImportReport* report) {
        return Trellis_ImportContacts(TRELLIS_SOURCE_THUNDERBIRD, nullptr, names.empty() ? nullptr : &options,
                                      destination, book, report);
      });
      ExpectSame(wizard, direct);
    }
  }
}

}  // namespace
}  // namespace trellis::import_equivalence
