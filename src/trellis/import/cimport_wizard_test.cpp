// Whole runs of the import wizard, driven as a person drives it: pages,
// buttons, the record selection dialog and the message boxes, for every
// destination and every choice that changes the way through the pages.
#include "trellis/import/cimport_wizard.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "testing/log_capture.h"
#include "testing/qt_test_support.h"
#include "testing/real_input.h"
#include "testing/test_folder.h"
#include "testing/test_records.h"
#include "trellis/core/ctrellis_app.h"
#include "trellis/import/address_source.h"
#include "trellis/import/csv_import.h"
#include "trellis/import/wizard_test_support.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/message_box.h"
#include "trellis/sources/sources_test_support.h"

namespace trellis {
namespace {

using namespace trellis::testing;
using trellis::testing::ControlText;

// Script steps for the wizard name this string, while the record selection dialog is matched by
// its template id. One run therefore has several steps under this key: the sheet gets its turn
// again after a dialog above it has closed.
constexpr char kSheet[] = "L10nPropSheet";

// Gives a test its own folder with a contacts.csv in it, and puts the settings that outlive a test
// (language, help file, help opener) back afterwards. Tests add further files to the same folder
// as they need them.
class ImportWizardTest : public ::testing::Test {
 protected:
  // The tests compare captions and message texts literally, so the language is pinned to 1033 (US
  // English) and the locale to "C" before any page is made; otherwise the results would depend on
  // the machine.
  void SetUp() override {
    CLangId::Set(1033);
    m_folder.Env().SetLocale("C");
    m_folder.Write("contacts.csv", kContactsCsv);
  }
  // These settings live in the application object and in CLangId, not in the fixture. A help
  // opener may hold references to locals of the test that set it, so it has to be gone before
  // another test presses Help.
  void TearDown() override {
    CLangId::Set(0);
    AfxGetApp().SetHelpFileName(kNoHelpFile);
    AfxGetApp().SetHelpOpener(nullptr);
  }
  // Gives the path in UTF-16, as RunImportWizard takes it. The wizard copies the text into
  // m_strPath, so passing this temporary straight into the call is fine.
  std::u16string Path(const char* name = "contacts.csv") const {
    return QString::fromStdString(m_folder.File(name)).toStdU16String();
  }
  CTestFolder m_folder;
};

// Goes from the file type page to the confirmation page: the destination
// page ticks `radio` (when it shows), the field page takes the first row
// as titles and assigns `nameColumn` and `secondColumn`.
void ToConfirmation(QWidget* sheet, int radio, int nameColumn, int secondColumn) {
  // An ASSERT that fails in here returns from this helper alone; the script step that called it
  // goes on with its next statement. The later steps and the Finished() check then show that the
  // run went astray.
  ASSERT_EQ(ActiveTemplate(sheet), IDD_IMPORT_FILE_TYPE);
  int page = Next(sheet);
  // A caller that allows IMPORT_DEST_FAX_ONLY gets no destination page, so Next leads directly to
  // the field page and `radio` is not used.
  if (page == IDD_IMPORT_DESTINATION) {
    // 0 leaves the radio button the page ticked by itself, which is how the tests check the page's
    // own default.
    if (radio) {
      ASSERT_TRUE(SetChecked(ActivePage(sheet), radio, true));
    }
    page = Next(sheet);
  }
  ASSERT_EQ(page, IDD_IMPORT_FIELDS);
  ASSERT_TRUE(SetChecked(ActivePage(sheet), IDC_FIRST_ROW_TITLE, true));
  // Slot 0 is the name and slot 1 the phone number or the e-mail address, depending on the
  // destination. The second argument is the slot, the third the column of the file counted from 0.
  Assign(sheet, 0, nameColumn);
  Assign(sheet, 1, secondColumn);
  // The PC-fax rows also take the company and the note.
  if (FindControl(ActivePage(sheet), IDC_ASSIGN_FIRST + 2)->isVisible()) {
    Assign(sheet, 2, 2);
    Assign(sheet, 3, 3);
  }
  // The record selection dialog is not awaited here: the confirmation page opens it by itself a
  // little later. A script therefore follows this step with one for IDD_SELECT_RECORDS, and
  // whatever the sheet should do next goes into another kSheet step.
  ASSERT_EQ(Next(sheet), IDD_IMPORT_CONFIRM);
}

// Takes over every record on offer in one go. It fits only runs whose limit has room for them all:
// with too low a limit the Add button raises a message box and adds nothing, as
// TheCallersLimitBoundsTheChoice shows.
void AddAllAndOk(QWidget* dialog) {
  List(dialog, IDC_AVAILABLE_LIST)->selectAll();
  PressButton(dialog, IDC_ADD_RECORDS);
  PressButton(dialog, IDOK);
}

// One way through the wizard for one destination. `callerSelection` is what the caller allows and
// can stand for several destinations at once (14, 12); `expected` is the single destination whose
// list must hold the records at the end.
struct DestinationCase {
  const char* what;
  uint32_t callerSelection;
  bool destinationPageShown;
  int radio;  // ticked on the destination page, 0: as it comes
  // Column of the file given to slot 1: 1 holds the phone numbers and 4 the e-mail addresses.
  int secondColumn;
  uint32_t expected;
  QStringList rows;  // the confirmation page's list, as sorted on filling
  QStringList headers;
};

// Bob shows up in the e-mail case alone, because his phone number is not accepted as a fax number:
// the file gives four records for e-mail and three for the others. The expected order ignores
// case; by character code "Zoe Alpha" would come before "bob beta".
TEST_F(ImportWizardTest, EveryDestinationRunsToTheCallersBook) {
  const DestinationCase kCases[] = {
      {"fax only",
       IMPORT_DEST_FAX_ONLY,
       false,
       0,
       1,
       IMPORT_DEST_FAX_ONLY,
       {"Ann Gamma", "carl Delta", "Zoe Alpha"},
       {"Name", "Phone Number"}},
      {"all three, fax as ticked",
       14,
       true,
       0,
       1,
       IMPORT_DEST_FAX,
       {"Ann Gamma", "carl Delta", "Zoe Alpha"},
       {"Name", "Phone Number"}},
      {"all three, PC fax",
       14,
       true,
       IDC_DESTINATION_PCFAX,
       1,
       IMPORT_DEST_PCFAX,
       {"Ann Gamma", "carl Delta", "Zoe Alpha"},
       {"Name", "Phone Number", "Company Name", "Note"}},
      {"fax and e-mail, e-mail",
       12,
       true,
       IDC_DESTINATION_EMAIL,
       4,
       IMPORT_DEST_EMAIL,
       {"Ann Gamma", "bob beta", "carl Delta", "Zoe Alpha"},
       {"Name", "E-Mail Address"}},
      {"PC fax alone",
       IMPORT_DEST_PCFAX,
       true,
       0,
       1,
       IMPORT_DEST_PCFAX,
       {"Ann Gamma", "carl Delta", "Zoe Alpha"},
       {"Name", "Phone Number", "Company Name", "Note"}},
  };
  for (const DestinationCase& c : kCases) {
    SCOPED_TRACE(c.what);
    CAbifData book;
    book.m_ServerAddress.Add(Zeroed<CAbifServerAddressData>());  // replaced like everything else
    bool sawDestinationPage = false;
    QStringList shown, headers, notes;
    QString count;
    CModalScript script;
    script
        .Then(kSheet,
              [&](QWidget* sheet) {
                // Goes one page forward and back again just to note whether the destination page
                // appears. The step back is needed because ToConfirmation insists on starting from
                // the file type page.
                PressButton(sheet, ID_WIZNEXT);
                sawDestinationPage = ActiveTemplate(sheet) == IDD_IMPORT_DESTINATION;
                PressButton(sheet, ID_WIZBACK);
                ToConfirmation(sheet, c.radio, 0, c.secondColumn);
              })
        .Then(IDD_SELECT_RECORDS, AddAllAndOk)
        .Then(kSheet, [&](QWidget* sheet) {
          QTreeView* list = List(ActivePage(sheet), IDC_RECORD_LIST);
          shown = Names(list);
          const int columns = list->model()->columnCount();
          // Only the PC-fax list has four columns, and the last of them is the note. For the other
          // destinations `notes` stays empty and is not looked at.
          if (columns == 4) notes = Names(list, 3);
          for (int i = 0; i < columns; ++i) headers << HeaderTitle(list, i);
          count = ControlText(ActivePage(sheet), IDC_RECORD_COUNT);
          PressButton(sheet, ID_WIZFINISH);
        });
    // The result and Finished() are checked separately: the wizard can return 0 although a step of
    // the script was never reached, or although a window came up that no step expected.
    EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), c.callerSelection, book, 0); }), 0u);
    EXPECT_TRUE(script.Finished()) << script.Unexpected().join(",").toStdString();
    EXPECT_EQ(sawDestinationPage, c.destinationPageShown);
    EXPECT_EQ(shown, c.rows);
    EXPECT_EQ(headers, c.headers);
    EXPECT_EQ(count, QStringLiteral("%1 items will be imported.").arg(c.rows.size()));
    // The same names serve for the page and for the book. Everything was added at once from a left
    // list sorted by name, so the order of the choice and the sorted order agree here;
    // TheChoiceReachesTheBookWholeInTheOrderLastSeen covers the case where they differ.
    std::vector<std::u16string> expected;
    for (const QString& name : c.rows) expected.push_back(name.toStdU16String());
    EXPECT_EQ(BookNames(book, c.expected), expected);
    // The wizard never fills the server list, yet the entry put there at the start must be gone:
    // RunImportWizard exchanges the lists of the book pair by pair with those of the replacement,
    // not just the destination's list.
    EXPECT_EQ(book.m_ServerAddress.GetCount(), 0);
    if (c.expected == IMPORT_DEST_PCFAX) {
      // Index 2 is Zoe because the book is in name order: Ann 0, carl 1, Zoe 2.
      const CAbifMyFaxData& zoe = book.m_MyFax.GetAt(2);
      EXPECT_EQ(GetText(TRELLIS_TEXT(zoe, szCompanyName)), u"Acme");
      // The line break inside the note reaches the record unchanged, while the list on the page
      // shows it as a space. `notes` follows the rows: "n3" for Ann, nothing for carl, "first
      // second" for Zoe.
      EXPECT_EQ(GetText(TRELLIS_TEXT(zoe, szNote)), u"first\r\nsecond");
      EXPECT_EQ(notes, (QStringList{"n3", "", "first second"}));
    }
  }
}

// The confirmation page's list sorts on a person's clicks on its header:
// filled sorted by name ascending, the first click on Name sorts it
// descending, the next ascending again; Phone Number starts ascending.
TEST_F(ImportWizardTest, HeaderClicksSortTheConfirmationList) {
  CAbifData book;
  QStringList filled, phones;
  std::vector<QStringList> sorted;
  CModalScript script;
  script.Then(kSheet, [&](QWidget* sheet) { ToConfirmation(sheet, 0, 0, 1); })
      .Then(IDD_SELECT_RECORDS, AddAllAndOk)
      .Then(kSheet, [&](QWidget* sheet) {
        QWidget* page = ActivePage(sheet);
        filled = Names(List(page, IDC_RECORD_LIST));
        // Clicks the headers of columns 0, 0 and 1 in turn and keeps the names after each click,
        // so `sorted` has three entries. The phone numbers below are read after the last click and
        // belong to its order.
        sorted = NamesAfterHeaderClicks(page, IDC_RECORD_LIST, {0, 0, 1});
        phones = Names(List(page, IDC_RECORD_LIST), 1);
        PressButton(sheet, ID_WIZFINISH);
      });
  EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), IMPORT_DEST_FAX_ONLY, book, 0); }), 0u);
  EXPECT_TRUE(script.Finished()) << script.Unexpected().join(",").toStdString();
  EXPECT_EQ(filled, (QStringList{"Ann Gamma", "carl Delta", "Zoe Alpha"}));
  EXPECT_EQ(sorted, (std::vector<QStringList>{{"Zoe Alpha", "carl Delta", "Ann Gamma"},
                                              {"Ann Gamma", "carl Delta", "Zoe Alpha"},
                                              {"Zoe Alpha", "Ann Gamma", "carl Delta"}}));
  // Ascending by phone number: 111 is Zoe, 333 is Ann and 444 is carl, which matches the third
  // entry of `sorted`.
  EXPECT_EQ(phones, (QStringList{"111", "333", "444"}));
}

// The confirmation page is reached three times. The first time Zoe is chosen; the second time
// nothing on the field page has changed, so the choice is still there and survives Cancel in the
// dialog; the third time the title flag differs, so the file is read anew and the earlier choice
// is dropped.
TEST_F(ImportWizardTest, BackAndNextKeepTheChoiceAndATitleFlagChangeReadsTheFileAgain) {
  // Made before the wizard runs, since the number of readings is counted from the log afterwards.
  CLogCapture log(m_folder.Path());
  CAbifData book;
  QStringList keptRight, keptAssignment, afreshRight;
  QString countAfterCancel;
  CModalScript script;
  script.Then(kSheet, [&](QWidget* sheet) { ToConfirmation(sheet, 0, 0, 1); })
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* dialog) {
              SelectNames(List(dialog, IDC_AVAILABLE_LIST), {"Zoe Alpha"});
              PressButton(dialog, IDC_ADD_RECORDS);
              PressButton(dialog, IDOK);
            })
      .Then(kSheet,
            [&](QWidget* sheet) {
              ASSERT_EQ(Back(sheet), IDD_IMPORT_FIELDS);
              // Collected after Back, to see that the field page still shows the columns assigned
              // before. The values are the titles from the first row of the file, "Name" and
              // "Fax".
              keptAssignment << ControlText(ActivePage(sheet), IDC_SLOT_VALUE_FIRST)
                             << ControlText(ActivePage(sheet), IDC_SLOT_VALUE_FIRST + 1);
              ASSERT_EQ(Next(sheet), IDD_IMPORT_CONFIRM);
            })
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* dialog) {
              keptRight = Names(List(dialog, IDC_CHOSEN_LIST));
              // Cancel must keep the choice made in the earlier dialog, not empty it: the count
              // read in the next step is still 1.
              PressButton(dialog, IDCANCEL);
            })
      .Then(kSheet,
            [&](QWidget* sheet) {
              countAfterCancel = ControlText(ActivePage(sheet), IDC_RECORD_COUNT);
              ASSERT_EQ(Back(sheet), IDD_IMPORT_FIELDS);
              // The flag decides whether the first row is data, so the records read with the old
              // setting no longer fit. The column assignment is left as it is, and Next still
              // accepts it.
              ASSERT_TRUE(SetChecked(ActivePage(sheet), IDC_FIRST_ROW_TITLE, false));
              ASSERT_EQ(Next(sheet), IDD_IMPORT_CONFIRM);
            })
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* dialog) {
              afreshRight = Names(List(dialog, IDC_CHOSEN_LIST));
              SelectNames(List(dialog, IDC_AVAILABLE_LIST), {"Ann Gamma", "carl Delta"});
              PressButton(dialog, IDC_ADD_RECORDS);
              PressButton(dialog, IDOK);
            })
      .Then(kSheet, [&](QWidget* sheet) { PressButton(sheet, ID_WIZFINISH); });
  EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), IMPORT_DEST_FAX_ONLY, book, 0); }), 0u);
  EXPECT_TRUE(script.Finished()) << script.Unexpected().join(",").toStdString();
  EXPECT_EQ(keptAssignment, (QStringList{"Name", "Fax"}));
  EXPECT_EQ(keptRight, QStringList{"Zoe Alpha"});
  EXPECT_EQ(countAfterCancel, "1 items will be imported.");
  EXPECT_TRUE(afreshRight.isEmpty());
  // Three arrivals at the confirmation page, but two readings: the second arrival reuses the
  // records of the first because nothing on the field page had changed.
  EXPECT_EQ(log.Count("ReadCsvAll: Start"), 2);
  EXPECT_EQ(BookNames(book, IMPORT_DEST_FAX), (std::vector<std::u16string>{u"Ann Gamma", u"carl Delta"}));
  // Entry numbers are those of the reading: rows 3 and 4 of the file's
  // accepted rows (the title row is not one without the title flag, but
  // "Fax" is no number, so it is skipped).
  EXPECT_EQ(GetNumber(book.m_Fax.GetAt(0)), 2);
  EXPECT_EQ(GetNumber(book.m_Fax.GetAt(1)), 3);
  // The dialog came up three times in this run, and each opening passes through this handler.
  EXPECT_GE(log.Count("OnBnClickedBtMapi: Start"), 3);
}

// The records chosen from the file reach the caller's book whole, in the
// order the right list last showed them when OK was pressed (here sorted
// by two clicks on its Phone Number header: descending), with the entry numbers of the
// reading; a later dialog cancelled after Back and Next changes nothing.
TEST_F(ImportWizardTest, TheChoiceReachesTheBookWholeInTheOrderLastSeen) {
  CAbifData book;
  // Sits in the fax list while the import goes to the PC-fax list. The check at the end that the
  // fax list is empty shows that lists other than the destination's are replaced too.
  book.m_Fax.Add(Fax(1, u"replaced by the import", u"1"));
  QStringList confirmation, reopenedRight;
  QString listName;
  CModalScript script;
  script.Then(kSheet, [&](QWidget* sheet) { ToConfirmation(sheet, IDC_DESTINATION_PCFAX, 0, 1); })
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* dialog) {
              QTreeView* left = List(dialog, IDC_AVAILABLE_LIST);
              // The click gives the list the keyboard focus. Without it Ctrl+A would not reach the
              // list, and Tab would not lead from there to the Add button.
              ASSERT_TRUE(ClickRow(left, 0));
              PressKey(left, Qt::Key_A, Qt::ControlModifier);
              PressKey(left, Qt::Key_Tab);  // to "&Add >>"
              PressKey(left, Qt::Key_Space);
              // The first click sorts the chosen list by phone number ascending, the second
              // descending. The order at the moment OK is pressed is the one the book must get.
              ASSERT_TRUE(ClickHeader(dialog, IDC_CHOSEN_LIST, 1));
              ASSERT_TRUE(ClickHeader(dialog, IDC_CHOSEN_LIST, 1));
              PressButton(dialog, IDOK);
            })
      .Then(kSheet,
            [&](QWidget* sheet) {
              confirmation = Names(List(ActivePage(sheet), IDC_RECORD_LIST));
              listName = QAccessible::queryAccessibleInterface(List(ActivePage(sheet), IDC_RECORD_LIST))
                             ->text(QAccessible::Name);
              // Back and Next open the dialog once more, with the choice listed by name instead of
              // by phone number. Cancelling it must not let that new order replace the one
              // confirmed earlier.
              ASSERT_EQ(Back(sheet), IDD_IMPORT_FIELDS);
              ASSERT_EQ(Next(sheet), IDD_IMPORT_CONFIRM);
            })
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* dialog) {
              reopenedRight = Names(List(dialog, IDC_CHOSEN_LIST));
              PressButton(dialog, IDCANCEL);
            })
      .Then(kSheet, [&](QWidget* sheet) { PressButton(sheet, ID_WIZFINISH); });
  EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), IMPORT_DEST_PCFAX, book, 0); }), 0u);
  EXPECT_TRUE(script.Finished()) << script.Unexpected().join(",").toStdString();
  // The confirmation page and the reopened dialog list them by name.
  // (Bob's "+49 222" is no fax number: the reading left him out.)
  EXPECT_EQ(confirmation, (QStringList{"Ann Gamma", "carl Delta", "Zoe Alpha"}));
  EXPECT_EQ(reopenedRight, confirmation);
  // Named by its label, the count line, for screen readers.
  EXPECT_EQ(listName, "3 items will be imported.");

  // What the file holds, read on its own with the same assignment.
  CAbifData read;
  // No limit, so that nothing but the file and the column assignment decides what this reading
  // returns.
  read.m_MyFax.m_nLimit = kNoLimit;
  CColumnAssignment columns;
  // The first four are the columns ToConfirmation assigned in the wizard: name 0, phone number 1,
  // company 2 and note 3. The last slot has no column, hence -1.
  columns.anColumn = {0, 1, 2, 3, -1};
  ASSERT_EQ(ReadCsvAll(Path(), IMPORT_DEST_PCFAX, read, columns, true), 0u);
  ASSERT_EQ(read.m_MyFax.GetCount(), 3);
  // By phone number, descending: "444" (carl), "333" (Ann), "111" (Zoe).
  const int32_t byPhone[] = {2, 1, 0};
  ASSERT_EQ(book.m_MyFax.GetCount(), 3);
  for (int32_t k = 0; k < 3; ++k) {
    // Each reading stamps its records with the time it made them.
    CAbifMyFaxData got = book.m_MyFax.GetAt(k);
    CAbifMyFaxData want = read.m_MyFax.GetAt(byPhone[k]);
    StoreField<int64_t>(reinterpret_cast<char*>(&got) + offsetof(CAbifMyFaxData, tRegistered), 0);
    StoreField<int64_t>(reinterpret_cast<char*>(&want) + offsetof(CAbifMyFaxData, tRegistered), 0);
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0)
        << k << " " << QString::fromStdU16String(GetText(TRELLIS_TEXT(got, szName))).toStdString();
  }
  EXPECT_EQ(book.m_Fax.GetCount(), 0);
}

// The limit of 2 travels from the caller's book into m_ResultBook, where DestinationLimit finds it
// for the pages. The message box is listed after the dialog's step, but it comes up while that
// step is still running: pressing Add does not return until the box is answered.
TEST_F(ImportWizardTest, TheCallersLimitBoundsTheChoice) {
  CAbifData book;
  book.m_Fax.m_nLimit = 2;
  book.m_EMail.Add(EMail(1, u"kept until the end", u"a@b.c"));
  QStringList rightAfterRefusal;
  CModalScript script;
  script.Then(kSheet, [&](QWidget* sheet) { ToConfirmation(sheet, 0, 0, 1); })
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* dialog) {
              List(dialog, IDC_AVAILABLE_LIST)->selectAll();
              PressButton(dialog, IDC_ADD_RECORDS);  // three: the box below answers
              // Read directly after the box is gone. Three records were asked for with room for
              // two, and none of them may have been taken: the refusal concerns the whole
              // selection, not just the surplus.
              rightAfterRefusal = Names(List(dialog, IDC_CHOSEN_LIST));
              // The order of the names given here does not matter. The selected rows are added as
              // the left list has them, so carl comes before Zoe in the book.
              SelectNames(List(dialog, IDC_AVAILABLE_LIST), {"Zoe Alpha", "carl Delta"});
              PressButton(dialog, IDC_ADD_RECORDS);
              PressButton(dialog, IDOK);
            })
      .ThenAnswerMessageBox(IDOK)
      .Then(kSheet, [&](QWidget* sheet) { PressButton(sheet, ID_WIZFINISH); });
  EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), IMPORT_DEST_FAX_ONLY, book, 0); }), 0u);
  EXPECT_TRUE(script.Finished()) << script.Unexpected().join(",").toStdString();
  EXPECT_EQ(script.MessageTexts(), QStringList{"The maximum number of items you can import is 2."});
  EXPECT_TRUE(rightAfterRefusal.isEmpty());
  // In the order the right list showed them: as they were added.
  EXPECT_EQ(BookNames(book, IMPORT_DEST_FAX), (std::vector<std::u16string>{u"carl Delta", u"Zoe Alpha"}));
  // The limit belongs to the caller and must outlast the exchange of the lists. It does because
  // RunImportWizard copies the limits into the replacement before swapping.
  EXPECT_EQ(book.m_Fax.m_nLimit, 2);
  EXPECT_EQ(book.m_EMail.GetCount(), 0);
}

// With fax alone allowed there is nothing to choose, so Next goes from the file type page to the
// field page, and Back from there returns to the file type page without stopping between. Back
// itself is hidden on the first page and appears from the second on.
TEST_F(ImportWizardTest, TheRefusedDestinationPageIsPassedOverBothWays) {
  CAbifData book;
  std::vector<int> pages;
  CModalScript script;
  script.Then(kSheet, [&](QWidget* sheet) {
    pages.push_back(ActiveTemplate(sheet));
    EXPECT_FALSE(Sheet(sheet)->Button(ID_WIZBACK)->isVisible());
    pages.push_back(Next(sheet));
    EXPECT_TRUE(Sheet(sheet)->Button(ID_WIZBACK)->isVisible());
    pages.push_back(Back(sheet));
    pages.push_back(Next(sheet));
    PressButton(sheet, IDCANCEL);
  });
  EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), IMPORT_DEST_FAX_ONLY, book, 0); }),
            ABIF_E_CANCELED);
  EXPECT_EQ(pages,
            (std::vector<int>{IDD_IMPORT_FILE_TYPE, IDD_IMPORT_FIELDS, IDD_IMPORT_FILE_TYPE, IDD_IMPORT_FIELDS}));
}

// Opens the destination page for several selections of the caller, looks at its radio buttons and
// title, and cancels. What the page offers follows from the caller's selection alone; the file
// behind it is the same in each case.
TEST_F(ImportWizardTest, TheDestinationPageOffersWhatTheCallerAllows) {
  struct Case {
    uint32_t selection;
    bool fax, email, pcfax;  // enabled
    // The button that must be ticked when the page comes up, before anybody has touched it.
    int ticked;
  } const kCases[] = {
      {14, true, true, true, IDC_DESTINATION_FAX},
      {12, true, true, true, IDC_DESTINATION_FAX},
      {IMPORT_DEST_PCFAX, false, false, true, IDC_DESTINATION_PCFAX},
      {IMPORT_DEST_EMAIL, false, false, true, IDC_DESTINATION_EMAIL},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.selection);
    CAbifData book;
    CModalScript script;
    script.Then(kSheet, [&](QWidget* sheet) {
      ASSERT_EQ(Next(sheet), IDD_IMPORT_DESTINATION);
      QWidget* page = ActivePage(sheet);
      EXPECT_EQ(FindControl(page, IDC_DESTINATION_FAX)->isEnabled(), c.fax);
      EXPECT_EQ(FindControl(page, IDC_DESTINATION_EMAIL)->isEnabled(), c.email);
      EXPECT_EQ(FindControl(page, IDC_DESTINATION_PCFAX)->isEnabled(), c.pcfax);
      EXPECT_TRUE(qobject_cast<QRadioButton*>(FindControl(page, c.ticked))->isChecked());
      EXPECT_EQ(ControlText(page, IDC_PAGE_TITLE), "Select Destination");
      EXPECT_TRUE(FindControl(page, IDC_PAGE_TITLE)->font().bold());
      PressButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), c.selection, book, 0); }),
              ABIF_E_CANCELED);
    EXPECT_TRUE(script.Finished());
  }
}

TEST_F(ImportWizardTest, NextOnTheFileTypePageChecksTheFile) {
  // The length has to be given because the text contains zero bytes: two bytes of byte order mark
  // and six characters of two bytes make 14. Without it the string would end at the first zero,
  // after three bytes.
  m_folder.Write("utf16.csv", std::string("\xFF\xFEN\0a\0m\0e\0\r\0\n\0", 14));
  m_folder.Write("empty.csv", "");
  // A folder whose name looks like that of a CSV file. It exists, so a check for mere existence
  // would let it pass; the page has to report it like a missing file.
  std::filesystem::create_directory(m_folder.Path() / "folder.csv");
  struct Case {
    std::string path;
    QString message;  // empty: the wizard goes on
  } const kCases[] = {
      {m_folder.File("missing.csv"), "Unable to find the specified file."},
      {m_folder.File("folder.csv"), "Unable to find the specified file."},
      {"", "Unable to find the specified file."},
      {m_folder.File("utf16.csv"), "Unable to read the CSV file."},
      {m_folder.File("empty.csv"), ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path);
    CAbifData book;
    int after = 0;
    CModalScript script;
    script.Then(kSheet, [&](QWidget* sheet) {
      // The wizard starts with an empty path and the path is typed here, so the check sees what is
      // in the field, not what the caller passed.
      SetControlText(ActivePage(sheet), IDC_FILE_PATH, QString::fromStdString(c.path));
      // Returns after the message box, if there is one, has been answered. `after` is then the
      // page the wizard stands on: still the file type page for a refused file, the field page for
      // an accepted one. The empty file is accepted at this point.
      after = Next(sheet);
      PressButton(sheet, IDCANCEL);
    });
    // An answer is planned only where a box is expected. Planned in vain, it would leave the
    // script unfinished.
    if (!c.message.isEmpty()) script.ThenAnswerMessageBox(IDOK);
    EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, u"", IMPORT_DEST_FAX_ONLY, book, 0); }),
              ABIF_E_CANCELED);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(after, c.message.isEmpty() ? IDD_IMPORT_FIELDS : IDD_IMPORT_FILE_TYPE);
    EXPECT_EQ(script.MessageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
  }
}

// The file passes the check on the file type page and is removed while the destination page shows,
// so the reading for the field page is the first to notice. No step presses Cancel: the wizard
// must close by itself and hand its error to the caller.
TEST_F(ImportWizardTest, AFileThatVanishesBeforeTheFieldPageEndsTheWizardWithItsError) {
  CAbifData book;
  book.m_Fax.Add(Fax(7, u"Before", u"123"));
  CModalScript script;
  script.Then(kSheet, [&](QWidget* sheet) {
    ASSERT_EQ(Next(sheet), IDD_IMPORT_DESTINATION);
    std::filesystem::remove(m_folder.File("contacts.csv"));
    Next(sheet);
  });
  EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), 14, book, 0); }), 2u);
  EXPECT_TRUE(script.Finished());
  // RunImportWizard returns on any result other than 0 before it builds a replacement, so the old
  // entry must still be there.
  ASSERT_EQ(book.m_Fax.GetCount(), 1);
  EXPECT_EQ(GetText(TRELLIS_TEXT(book.m_Fax.GetAt(0), szName)), u"Before");
}

TEST_F(ImportWizardTest, CancelLeavesTheCallersBookAsItWas) {
  CAbifData book;
  book.m_Fax.Add(Fax(3, u"Kept", u"555"));
  book.m_EMail.Add(EMail(4, u"Also kept", u"k@example.org"));
  // A copy taken before the first run. Both rounds use the same book and compare with it, so a
  // change made by the first could not go unnoticed in the second.
  const CAbifData before = book;
  // Both rounds choose records and confirm them in the dialog before giving up, so there is
  // something that could wrongly reach the book. true presses the sheet's Cancel button, false
  // closes the window.
  for (const bool fromDialog : {true, false}) {
    CModalScript script;
    script.Then(kSheet, [&](QWidget* sheet) { ToConfirmation(sheet, 0, 0, 1); })
        .Then(IDD_SELECT_RECORDS, [&](QWidget* dialog) {
          List(dialog, IDC_AVAILABLE_LIST)->selectAll();
          PressButton(dialog, IDC_ADD_RECORDS);
          PressButton(dialog, IDOK);
        });
    script.Then(kSheet, [&](QWidget* sheet) {
      if (fromDialog) {
        PressButton(sheet, IDCANCEL);
      } else {
        qobject_cast<QDialog*>(sheet)->reject();  // the window's close box
      }
    });
    EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), 14, book, 0); }), ABIF_E_CANCELED);
    EXPECT_TRUE(script.Finished());
    // Compares the four kinds of list, not only the one the import was meant for.
    EXPECT_TRUE(book.IsEqual(before, ABIF_CAT_PCFAX | ABIF_CAT_FAX | ABIF_CAT_EMAIL | ABIF_CAT_SERVER));
    EXPECT_EQ(book.m_Fax.GetCount(), 1);
  }
}

// Finish with an empty choice is a success and not a kind of Cancel: no record goes into the
// replacement, and the exchange then gives the caller empty lists.
TEST_F(ImportWizardTest, FinishWithNothingChosenEmptiesTheBook) {
  CAbifData book;
  book.m_Fax.Add(Fax(3, u"Gone", u"555"));
  CModalScript script;
  script.Then(kSheet, [&](QWidget* sheet) { ToConfirmation(sheet, 0, 0, 1); })
      .Then(IDD_SELECT_RECORDS, [](QWidget* dialog) { PressButton(dialog, IDOK); })
      .Then(kSheet, [&](QWidget* sheet) { PressButton(sheet, ID_WIZFINISH); });
  EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), IMPORT_DEST_FAX_ONLY, book, 0); }), 0u);
  EXPECT_EQ(book.m_Fax.GetCount(), 0);
}

TEST_F(ImportWizardTest, TheFieldPageAssignsEachColumnOnceAndNamesWhatIsMissing) {
  // One row of three columns, the first a quoted field with a line break inside. The break must
  // neither start a new row nor show in the column list, where the text reads "two lines".
  m_folder.Write("break.csv", "\"two\r\nlines\",555,x\r\n");
  CAbifData book;
  QStringList columns, rowsShown;
  QString title, nameValue, nameButton, phoneValue, phoneButton, unassignedButton, companyAfterEmptyAssign = "?";
  CModalScript script;
  script
      .Then(kSheet,
            [&](QWidget* sheet) {
              ASSERT_EQ(Next(sheet), IDD_IMPORT_DESTINATION);
              SetChecked(ActivePage(sheet), IDC_DESTINATION_PCFAX, true);
              ASSERT_EQ(Next(sheet), IDD_IMPORT_FIELDS);
              QWidget* page = ActivePage(sheet);
              auto* list = qobject_cast<QListWidget*>(FindControl(page, IDC_COLUMN_LIST));
              for (int i = 0; i < list->count(); ++i) columns << list->item(i)->text();
              title = ControlText(page, IDC_PAGE_TITLE);
              // Collects the titles of the slots that are visible, since which slots show depends
              // on the destination. For PC fax these are name, phone number, company and note.
              for (int r = 0; r < kSlotRows; ++r) {
                if (FindControl(page, IDC_SLOT_TITLE_FIRST + r)->isVisible()) {
                  rowsShown << ControlText(page, IDC_SLOT_TITLE_FIRST + r);
                }
              }
              list->clearSelection();
              PressButton(page, IDC_ASSIGN_FIRST + 2);  // no column selected: nothing happens
              companyAfterEmptyAssign = ControlText(page, IDC_SLOT_VALUE_FIRST + 2);
              // The first message box. It names Name and Phone Number but not Company Name or
              // Note, so those two may stay empty.
              Next(sheet);  // nothing assigned
              Assign(sheet, 0, 2);
              // A column can belong to one slot at a time. Giving column 2 to the phone number
              // empties the name again, and the name's button returns from "Cancel" to "Assign".
              Assign(sheet, 1, 2);  // moves column 2 from Name to Phone Number
              nameValue = ControlText(page, IDC_SLOT_VALUE_FIRST);
              nameButton = ControlText(page, IDC_ASSIGN_FIRST);
              phoneValue = ControlText(page, IDC_SLOT_VALUE_FIRST + 1);
              phoneButton = ControlText(page, IDC_ASSIGN_FIRST + 1);
              unassignedButton = ControlText(page, IDC_ASSIGN_FIRST + 3);
              // The second message box. The phone number now has its column, so the name alone is
              // missing; the company and note are still empty and are still not asked for.
              Next(sheet);  // Name is missing
              PressButton(sheet, IDCANCEL);
            })
      .ThenAnswerMessageBox(IDOK)
      .ThenAnswerMessageBox(IDOK);
  EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path("break.csv"), 14, book, 0); }),
            ABIF_E_CANCELED);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(columns, (QStringList{"two lines", "555", "x"}));
  EXPECT_EQ(title, "Assign Items (PC Fax Address Book)");
  EXPECT_EQ(rowsShown, (QStringList{"N&ame:", "&Phone Number:", "&Company Name:", "N&ote:"}));
  EXPECT_EQ(companyAfterEmptyAssign, "");
  EXPECT_EQ(nameValue, "");
  EXPECT_EQ(nameButton, "Assign");
  EXPECT_EQ(phoneValue, "x");
  EXPECT_EQ(phoneButton, "Cancel");
  EXPECT_EQ(unassignedButton, "Assign");
  EXPECT_EQ(script.MessageTexts(), (QStringList{"Assign for\n\nName\nPhone Number\n", "Assign for\n\nName\n"}));
}

// `seen` holds the path field at four moments: the caller's path at the start, empty after
// changing to vCard, the dropped file, and empty again after changing back to CSV. A path chosen
// for one type is thus never carried over to another.
TEST_F(ImportWizardTest, TheFileTypePageEmptiesTheFieldOnAnotherTypeAndTakesADroppedFile) {
  m_folder.Write("b.csv", "x");
  CAbifData book;
  QStringList seen;
  QStringList types;
  bool defaultWabEnabledForCsv = true, fieldEnabledWithDefaultWab = true;
  CModalScript script;
  script.Then(kSheet, [&](QWidget* sheet) {
    QWidget* page = ActivePage(sheet);
    auto* typeList = qobject_cast<QListWidget*>(FindControl(page, IDC_FILE_TYPE_LIST));
    for (int i = 0; i < typeList->count(); ++i) types << typeList->item(i)->text();
    seen << ControlText(page, IDC_FILE_PATH);
    defaultWabEnabledForCsv = FindControl(page, IDC_DEFAULT_WAB)->isEnabled();
    SelectRow(page, IDC_FILE_TYPE_LIST, 1);
    seen << ControlText(page, IDC_FILE_PATH);
    // Ticking the default address book makes the path pointless, so the field must be disabled.
    // The box is cleared again before the drop, which needs the field enabled.
    SetChecked(page, IDC_DEFAULT_WAB, true);
    fieldEnabledWithDefaultWab = FindControl(page, IDC_FILE_PATH)->isEnabled();
    SetChecked(page, IDC_DEFAULT_WAB, false);
    // Three files dropped from a file manager: the first one counts.
    auto* edit = qobject_cast<QLineEdit*>(FindControl(page, IDC_FILE_PATH));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(m_folder.File("b.csv"))),
                  QUrl::fromLocalFile("/tmp/c.csv"), QUrl::fromLocalFile("/tmp/d.csv")});
    // A drop is preceded by a drag that enters the widget, and Qt delivers the drop only where
    // that was accepted. The events are sent by hand here, so both are made and the acceptance is
    // checked. They refer to `data`, which has to outlive them.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    seen << ControlText(page, IDC_FILE_PATH);
    SelectRow(page, IDC_FILE_TYPE_LIST, 0);
    seen << ControlText(page, IDC_FILE_PATH);
    PressButton(sheet, IDCANCEL);
  });
  EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_MAPI, Path(), 14, book, 0); }), ABIF_E_CANCELED);
  EXPECT_TRUE(script.Finished());
  // MAPI is not offered here, so the first type shows, with the caller's path.
  EXPECT_EQ(types, (QStringList{"CSV File", "vCard File"}));
  EXPECT_FALSE(defaultWabEnabledForCsv);
  EXPECT_FALSE(fieldEnabledWithDefaultWab);
  EXPECT_EQ(seen,
            (QStringList{QString::fromStdU16String(Path()), "", QString::fromStdString(m_folder.File("b.csv")), ""}));
}

// A Windows filter is a run of name and pattern pairs separated by "|" and ended by "||". The
// toolkit wants one string for each pair, with the patterns in parentheses and separated by
// spaces: "Texte" with "*.txt;*.csv" becomes "Texte (*.txt *.csv)". "*.*" turns into "*", which
// also takes in names without a dot.
TEST(FileDialogFiltersTest, WindowsFiltersBecomeTheToolkitsForm) {
  const struct {
    const char* windows;
    QStringList toolkit;
  } kCases[] = {
      {"CSV File (*.csv)|*.csv|All Files (*.*)|*.*||", {"CSV File (*.csv)", "All Files (*)"}},
      {"vCard File (*.vcf)|*.vcf|All Files (*.*)|*.*||", {"vCard File (*.vcf)", "All Files (*)"}},
      {"Texte|*.txt;*.csv||", {"Texte (*.txt *.csv)"}},
      {"", {}},
  };
  for (const auto& c : kCases) EXPECT_EQ(FileDialogFilters(QString::fromUtf8(c.windows)), c.toolkit) << c.windows;
}

// Browse offers the files of the chosen type first, and every file: CSV
// files, or the vCard files that are the address books here.
TEST_F(ImportWizardTest, BrowsePutsTheChosenFileInTheField) {
  m_folder.Write("people.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEND:VCARD\r\n");
  // `typeRow` is the row in the list of file types. The first filter has to be the one of that
  // type, since it is the one preselected in the dialog.
  const struct {
    int typeRow;
    const char* file;
    QStringList filters;
    QString suffix;
  } kCases[] = {
      {0, "contacts.csv", {"CSV File (*.csv)", "All Files (*)"}, "csv"},
      {1, "people.vcf", {"vCard File (*.vcf)", "All Files (*)"}, "vcf"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.file);
    CAbifData book;
    QString chosen, filter, name, suffix;
    QStringList filters;
    CModalScript script;
    script.Then(kSheet, [&](QWidget* sheet) {
      ASSERT_TRUE(SelectRow(ActivePage(sheet), IDC_FILE_TYPE_LIST, c.typeRow));
      // The file dialog waits in its own loop; it is answered from there.
      QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          auto* files = qobject_cast<QFileDialog*>(w);
          if (!files || !files->isVisible()) continue;
          name = files->objectName();
          filter = files->selectedNameFilter();
          filters = files->nameFilters();
          suffix = files->defaultSuffix();
          // Typed into the name field and confirmed with Enter, as a person does.
          auto* nameEdit = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
          ASSERT_NE(nameEdit, nullptr);
          nameEdit->setText(QString::fromStdString(m_folder.File(c.file)));
          QTest::keyClick(nameEdit, Qt::Key_Return);
        }
      });
      PressButton(ActivePage(sheet), IDC_BROWSE);
      chosen = ControlText(ActivePage(sheet), IDC_FILE_PATH);
      PressButton(sheet, IDCANCEL);
    });
    EXPECT_EQ(script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, u"", 14, book, 0); }), ABIF_E_CANCELED);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(name, CImportFileTypeWizPage::kFileDialogName);
    EXPECT_EQ(filter, c.filters.front());
    EXPECT_EQ(filters, c.filters);
    EXPECT_EQ(suffix, c.suffix);
    EXPECT_EQ(chosen, QString::fromStdString(m_folder.File(c.file)));
  }
}

TEST_F(ImportWizardTest, HelpShowsTheTopicOfEachPageAndOfTheSelection) {
  std::vector<uint32_t> contexts;
  // Must come before the wizard is made: its constructor asks HelpAvailable() once to decide
  // whether the sheet has a Help button.
  AfxGetApp().SetHelpFileName(u"/usr/share/doc/trellis/import.hlp");
  AfxGetApp().SetHelpOpener([&](const HelpRequest& r) { contexts.push_back(r.context); });
  CAbifData book;
  CModalScript script;
  script
      .Then(kSheet,
            [&](QWidget* sheet) {
              // Three rounds press Help on the file type, destination and field pages and then go
              // on. The confirmation page gets its press after the loop, and the selection dialog
              // its own in the next step, which makes the five topics expected below.
              for (int step = 0; step < 3; ++step) {
                PressButton(sheet, ID_SHEET_HELP);
                // The field page does not let go without a name and a phone number; Next would
                // raise a message box that this script has no answer for.
                if (ActiveTemplate(sheet) == IDD_IMPORT_FIELDS) {
                  SetChecked(ActivePage(sheet), IDC_FIRST_ROW_TITLE, true);
                  Assign(sheet, 0, 0);
                  Assign(sheet, 1, 1);
                }
                Next(sheet);
              }
              PressButton(sheet, ID_SHEET_HELP);
            })
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* dialog) {
              PressButton(dialog, IDC_HELP_BUTTON);
              PressButton(dialog, IDCANCEL);
            })
      .Then(kSheet, [&](QWidget* sheet) { PressButton(sheet, IDCANCEL); });
  script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), 14, book, 0); });
  EXPECT_TRUE(script.Finished()) << script.Unexpected().join(",").toStdString();
  EXPECT_EQ(contexts, (std::vector<uint32_t>{100006, 100002, 100000, 100001, 100003}));
}

TEST_F(ImportWizardTest, WithoutAHelpFileTheSheetHasNoHelpButton) {
  CAbifData book;
  // Both start as true, the opposite of what is expected, so a step that never ran would fail the
  // test instead of passing it. The same is done with other flags in this file.
  bool sheetHelpShown = true, dialogHelpEnabled = true;
  CModalScript script;
  script
      .Then(kSheet,
            [&](QWidget* sheet) {
              sheetHelpShown = Sheet(sheet)->Button(ID_SHEET_HELP)->isVisible();
              ToConfirmation(sheet, 0, 0, 1);
            })
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* dialog) {
              dialogHelpEnabled = FindControl(dialog, IDC_HELP_BUTTON)->isEnabled();
              PressButton(dialog, IDCANCEL);
            })
      .Then(kSheet, [&](QWidget* sheet) { PressButton(sheet, IDCANCEL); });
  script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), IMPORT_DEST_FAX_ONLY, book, 0); });
  EXPECT_TRUE(script.Finished());
  EXPECT_FALSE(sheetHelpShown);
  EXPECT_FALSE(dialogHelpEnabled);
}

// ---- address sources ----------------------------------------------------------------

// A source whose steps answer as told and whose list adds `records` fax
// entries.
struct FakeSourceScript {
  // Returned by Open, with 0 for success; `select` does the same for SelectAddresses.
  uint32_t open = 0;
  uint32_t select = 0;
  // How many entries ImportList tries to add. With 0 the source reports that it has no list at
  // all.
  int records = 0;
  // Names of the calls in the order they came in. They are kept here and not in the source,
  // because the wizard owns the source and the test looks at them after the run.
  std::vector<std::string> calls;
  std::u16string openedWith;
};

// Stands in for a real address source and notes what the wizard asks of it. It keeps a reference
// to its script, which therefore has to live longer than the source.
class CFakeSource : public IAddressSource {
 public:
  explicit CFakeSource(FakeSourceScript& s) : m_s(s) {}
  uint32_t Open(const std::u16string& name) override {
    m_s.calls.push_back("Open");
    m_s.openedWith = name;
    return m_s.open;
  }
  uint32_t SelectAddresses() override {
    m_s.calls.push_back("SelectAddresses");
    return m_s.select;
  }
  bool HasList() const override { return m_s.records > 0; }
  // Adds "Contact A", "Contact B" and so on until the book refuses one. Those added before stay:
  // with three records and a limit of 2, A and B are in the book when C ends the loop with
  // ABIF_E_LIMIT. Destinations other than PC fax get nothing, and the call still succeeds.
  uint32_t ImportList(uint32_t destination, CAbifData& book) override {
    m_s.calls.push_back("ImportList");
    for (int i = 0; i < m_s.records; ++i) {
      const std::u16string name = u"Contact " + std::u16string(1, static_cast<char16_t>(u'A' + i));
      if (destination == IMPORT_DEST_PCFAX) {
        const CAbifMyFaxData r = MyFax(static_cast<uint16_t>(i + 1), name, u"100");
        if (book.AddMyFax(1, &r) != 0) return ABIF_E_LIMIT;
      }
    }
    return 0;
  }
  void FreeList() override { m_s.calls.push_back("FreeList"); }
  uint32_t Close() override {
    m_s.calls.push_back("Close");
    return 0;
  }

 private:
  FakeSourceScript& m_s;
};

// Puts the fake source in place of the real ones for as long as the object lives. The provider is
// shared by the whole process, so the previous one is kept and put back by the destructor, also
// when an ASSERT leaves the test early.
class CFakeSources {
 public:
  // `s` is captured by reference and must outlive this object; every source made from the provider
  // writes to the same script. `mapi` is what the provider answers when asked whether the mail
  // profile is available.
  explicit CFakeSources(FakeSourceScript& s, bool mapi = false)
      : m_previous(SetAddressSourceProvider({[mapi] { return mapi; },
                                             [&s](uint32_t, QWidget*) -> std::unique_ptr<IAddressSource> {
                                               return std::make_unique<CFakeSource>(s);
                                             }})) {}
  ~CFakeSources() { SetAddressSourceProvider(std::move(m_previous)); }

 private:
  CAddressSourceProvider m_previous;
};

TEST_F(ImportWizardTest, AnAddressSourceRunsOnTheConfirmationPage) {
  struct Case {
    const char* what;
    // In the table below its values stand in the order of the fields: open, select, records, then
    // the two that the run fills in.
    FakeSourceScript source;
    QStringList messages;
    // A source that cannot be opened leaves Finish disabled, while a user who cancels the address
    // dialog can still finish, with nothing imported.
    bool finishEnabled;
    int imported;
    bool errorLogged;
  } kCases[] = {
      {"cannot open", {ABIF_E_FAIL, 0, 0, {}, {}}, {"Unable to import."}, false, 0, true},
      {"user cancels", {0, ABIF_E_CANCELED, 0, {}, {}}, {}, true, 0, false},
      {"three picked, room for two",
       {0, 0, 3, {}, {}},
       {"The maximum number of items you can import is 2. Those items that exceeded the limit have been canceled."},
       true,
       2,
       false},
  };
  // Not const, because the run writes its calls into `source`.
  for (Case& c : kCases) {
    SCOPED_TRACE(c.what);
    CFakeSources sources(c.source);
    // A log folder for each case, so that the error counted at the end comes from this case and
    // not from an earlier one. The folder is named after the case and has to exist before the
    // capture starts.
    const std::filesystem::path logFolder = m_folder.Path() / c.what;
    std::filesystem::create_directory(logFolder);
    CLogCapture log(logFolder);
    CAbifData book;
    book.m_MyFax.m_nLimit = 2;
    bool finishEnabled = false;
    CModalScript script;
    script.Then(kSheet, [&](QWidget* sheet) {
      QWidget* page = ActivePage(sheet);
      SelectRow(page, IDC_FILE_TYPE_LIST, 1);
      // Asks for the default address book. The caller's path to the CSV file must then play no
      // part, and the source has to be opened with an empty name.
      SetChecked(page, IDC_DEFAULT_WAB, true);
      ASSERT_EQ(Next(sheet), IDD_IMPORT_DESTINATION);
      ASSERT_EQ(Next(sheet), IDD_IMPORT_CONFIRM);  // no field page for a WAB file
      // The confirmation page starts the source by itself after a short delay. The wait lets this
      // happen, with any message box answered meanwhile, before the state of Finish is read.
      QTest::qWait(CImportResultWizPage::kAutoChoiceDelayMs * 4);
      finishEnabled = Sheet(sheet)->Button(ID_WIZFINISH)->isEnabled();
      if (finishEnabled) {
        PressButton(sheet, ID_WIZFINISH);
      } else {
        PressButton(sheet, IDCANCEL);
      }
    });
    for (int i = 0; i < c.messages.size(); ++i) script.ThenAnswerMessageBox(IDOK);
    const uint32_t rc = script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, Path(), IMPORT_DEST_PCFAX, book, 0); });
    EXPECT_TRUE(script.Finished());
    // Where Finish was enabled the import counts as done, even if the user picked nothing or the
    // limit cut the list short; the latter case leaves two of three records in the book.
    EXPECT_EQ(rc, c.finishEnabled ? 0u : ABIF_E_CANCELED);
    EXPECT_EQ(script.MessageTexts(), c.messages);
    EXPECT_EQ(finishEnabled, c.finishEnabled);
    EXPECT_EQ(book.m_MyFax.GetCount(), c.imported);
    EXPECT_EQ(c.source.openedWith, u"");
    // Close has to be the last call however the run went, also after Open has failed.
    EXPECT_EQ(c.source.calls.back(), "Close");
    EXPECT_EQ(log.Count("OnBnClickedBtMapi: Error(WAB or MAPI) 20000001"), c.errorLogged ? 1 : 0);
  }
}

// The real sources behind the wizard: a vCard file as the address book
// file, and Thunderbird's address book of the default profile as the mail
// profile, each chosen in the source's own address dialog.
class RealSourcesTest : public ImportWizardTest {
 protected:
  // Creates the folders on the way to the file first. Binary mode keeps the line ends exactly as
  // given, which matters for the "\r\n" of the vCards.
  void WriteFile(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories((m_folder.Path() / name).parent_path());
    std::ofstream(m_folder.Path() / name, std::ios::binary) << bytes;
  }
  // A Thunderbird profile of the current layout with two cards, found
  // through profiles.ini below HOME (the test folder).
  void MakeThunderbirdProfile() {
    // Path=p with IsRelative=1 is relative to the folder of profiles.ini, so the address book
    // belongs in .thunderbird/p. Default=1 marks the profile to be picked.
    WriteFile(".thunderbird/profiles.ini", "[Profile0]\nName=default\nIsRelative=1\nPath=p\nDefault=1\n");
    std::filesystem::create_directories(m_folder.Path() / ".thunderbird/p");
    const std::string path = (m_folder.Path() / ".thunderbird/p/abook.sqlite").string();
    {
      // A connection with a name of its own does not disturb others. The database and query
      // objects end with this block because Qt wants them gone before removeDatabase is called for
      // that name.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("make-abook"));
      db.setDatabaseName(QString::fromStdString(path));
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      // The statements run one at a time, as the SQLite driver takes a single statement per call.
      // A card has no row of its own: "a" and "b" are held together by the card column of
      // `properties`, with one row for each property.
      for (const char* sql : {"PRAGMA user_version = 4", "CREATE TABLE properties (card TEXT, name TEXT, value TEXT)",
                              "CREATE TABLE lists (uid TEXT PRIMARY KEY, name TEXT, nickName TEXT, description TEXT)",
                              "CREATE TABLE list_cards (list TEXT, card TEXT, PRIMARY KEY(list, card))",
                              "INSERT INTO properties (card, name, value) VALUES ('a', 'DisplayName', 'Anna Berg'), "
                              "('a', 'PrimaryEmail', 'anna@x.example'), ('b', 'DisplayName', 'Bert Cole'), "
                              "('b', 'PrimaryEmail', 'bert@x.example')"}) {
        ASSERT_TRUE(q.exec(QString::fromUtf8(sql))) << sql;
      }
      db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("make-abook"));
  }
  // Runs the wizard from `sourceType` to e-mail entries: the address
  // dialog takes every entry it offers, then Finish.
  uint32_t RunToEMail(uint32_t sourceType, const std::u16string& path, CAbifData& book, QStringList* offered) {
    CModalScript script;
    script
        .Then(kSheet,
              [&](QWidget* sheet) {
                int page = 0;
                // Presses Next until the confirmation page, three times at most, because the
                // number of pages on the way depends on the source. The bound keeps a wizard that
                // refuses to go on from holding the test forever.
                for (int i = 0; i < 3 && page != IDD_IMPORT_CONFIRM; ++i) page = Next(sheet);
                if (page != IDD_IMPORT_CONFIRM) {
                  ADD_FAILURE() << "the wizard stays on page " << page;
                  // The sheet is modal: without this Cancel the run would not return, and the
                  // failure could not be reported.
                  PressButton(sheet, IDCANCEL);
                  return;
                }
                // During this wait the page opens the address dialog, and the step listed after
                // this one runs. By the time Finish is pressed the entries have been chosen.
                QTest::qWait(CImportResultWizPage::kAutoChoiceDelayMs * 4);
                PressButton(sheet, ID_WIZFINISH);
              })
        .Then(QStringLiteral("111"), [&](QWidget* dialog) {
          QTreeView* entries = List(dialog, IDC_ADDRESS_ENTRIES);
          // Goes through the rows by index and relies on the select button leaving an entry in the
          // list; if entries were removed, every second one would be skipped.
          for (int i = 0; i < RowCount(entries); ++i) {
            *offered << Cell(entries, i);
            SelectRow(dialog, IDC_ADDRESS_ENTRIES, i);
            PressButton(dialog, IDC_ADDRESS_SELECT);
          }
          PressButton(dialog, IDOK);
        });
    const uint32_t rc = script.Run([&] { return RunImportWizard(sourceType, path, IMPORT_DEST_EMAIL, book, 0); });
    EXPECT_TRUE(script.Finished());
    return rc;
  }
};

TEST_F(RealSourcesTest, AVCardFileIsImportedThroughItsAddressDialog) {
  // Cleo stands before Anna in the file on purpose. The dialog offers the entries sorted by name,
  // and the numbers in the book follow that order: Anna gets 1 and Cleo 2.
  WriteFile("people.vcf",
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cleo Dahl\r\nEMAIL;TYPE=INTERNET:cleo@x.example\r\nEND:VCARD\r\n"
            "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Anna Berg\r\nEMAIL;TYPE=INTERNET:anna@x.example\r\nEND:VCARD\r\n");
  CAbifData book;
  QStringList offered;
  EXPECT_EQ(RunToEMail(IMPORT_SRC_WAB, Path("people.vcf"), book, &offered), 0u);
  EXPECT_EQ(offered, (QStringList{"Anna Berg", "Cleo Dahl"}));
  EXPECT_EQ(testing::EMailLines(book),
            (std::vector<std::string>{"1|Anna Berg|anna@x.example", "2|Cleo Dahl|cleo@x.example"}));
}

TEST_F(RealSourcesTest, TheMailProfileIsOfferedAndImportedWhenTurnedOn) {
  // Made before the first check, which thereby shows that having a profile is not enough: the mail
  // profile is offered once the [Mail] section of win.ini asks for it too.
  MakeThunderbirdProfile();
  EXPECT_FALSE(IsMapiOffered());  // not asked for in the mail settings
  WriteFile("win.ini", "[Mail]\nMAPIX=1\n");
  EXPECT_TRUE(IsMapiOffered());
  CAbifData book;
  QStringList offered;
  EXPECT_EQ(RunToEMail(IMPORT_SRC_MAPI, u"", book, &offered), 0u);
  EXPECT_EQ(offered, (QStringList{"Anna Berg", "Bert Cole"}));
  EXPECT_EQ(testing::EMailLines(book),
            (std::vector<std::string>{"1|Anna Berg|anna@x.example", "2|Bert Cole|bert@x.example"}));
}

TEST_F(ImportWizardTest, MapiIsOfferedOnlyWhenItsSourceIsAvailable) {
  FakeSourceScript source;
  CFakeSources sources(source, true);
  CAbifData book;
  QStringList types;
  // Combines the path field and the default address book box with "or": one of them being enabled
  // is enough to fail, as a mail profile needs neither.
  bool fileEnabled = true;
  CModalScript script;
  script.Then(kSheet, [&](QWidget* sheet) {
    QWidget* page = ActivePage(sheet);
    auto* list = qobject_cast<QListWidget*>(FindControl(page, IDC_FILE_TYPE_LIST));
    for (int i = 0; i < list->count(); ++i) types << list->item(i)->text();
    // The caller asked for the mail profile, which is the third type. As it is offered here, it is
    // preselected, unlike in the run where it is missing and the first type shows.
    EXPECT_EQ(list->currentRow(), 2);
    fileEnabled = FindControl(page, IDC_FILE_PATH)->isEnabled() || FindControl(page, IDC_DEFAULT_WAB)->isEnabled();
    PressButton(sheet, IDCANCEL);
  });
  script.Run([&] { return RunImportWizard(IMPORT_SRC_MAPI, u"", 14, book, 0); });
  EXPECT_EQ(types, (QStringList{"CSV File", "vCard File", "Thunderbird Address Book"}));
  EXPECT_FALSE(fileEnabled);
}

// ---- without anybody to answer ------------------------------------------------------

int UnattendedChild(const std::u16string& path) {
  // Each check has its own exit code, so a failed death test tells which one it was. 10 means that
  // an application object already exists, in which case the rest would prove nothing.
  if (QCoreApplication::instance()) return 10;
  // Takes away what Qt would use to find a display or a platform plugin, and does so before the
  // wizard asks for a user interface.
  qunsetenv("DISPLAY");
  qunsetenv("WAYLAND_DISPLAY");
  qunsetenv("QT_QPA_PLATFORM");
  CAbifData book;
  book.m_Fax.Add(Fax(1, u"Kept", u"1"));
  if (RunImportWizard(IMPORT_SRC_CSV, path, 14, book, 0) != ABIF_E_CANCELED) return 11;
  // The caller's entry must still be there, since RunImportWizard returns before it has even made
  // the wizard object.
  if (book.m_Fax.GetCount() != 1) return 12;
  return 0;
}

// No test folder: the child ends without tearing one down. The wizard ends
// before it would look at the file.
TEST(ImportWizardDeathTest, WithoutDisplayOrHostApplicationTheWizardIsCancelledAtOnce) {
  // In this style the child starts the test program afresh and runs just this test, instead of
  // being forked from a process where earlier tests have already made an application object.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Set in the parent and inherited by the child, where it has to be in place before
  // RunImportWizard is called.
  ScopedEnv noHostApp(kNoHostApplicationVariable, "1");
  // _Exit hands over the child's code as it is and skips the destructors of static objects and the
  // exit handlers, so nothing at shutdown can alter the outcome.
  EXPECT_EXIT(std::_Exit(UnattendedChild(u"/nonexistent/contacts.csv")), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace trellis
