// The address book's own selection dialog, answered as a person would.
#include "trellis/sources/caddress_dlg.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"
#include "trellis/sources/cwab_ctrl.h"
#include "trellis/sources/sources_test_support.h"

#ifndef TRELLIS_DIALOG_IMAGE_DIR
// The build may set another folder. The value must be a string literal, because it is joined to
// the file name at compile time below.
#define TRELLIS_DIALOG_IMAGE_DIR "dialogs"
#endif

namespace trellis {
namespace {

using testing::CModalScript;

using testing::T;

// Gives each test a book with three listed entries and one unlisted list member, and the texts the
// dialog is handed. The language comes from LANG unless a test sets one.
class CAddressDlgTest : public ::testing::Test {
 protected:
  CAddressDlgTest() {
    // Comes first because Qt widgets need an application object before they are created.
    testing::TestApplication();
    m_anna = m_book.AddIndividual({T(PR_DISPLAY_NAME, u"Anna Adams"), T(PR_EMAIL_ADDRESS, u"anna@example.com")});
    m_bert = m_book.AddIndividual({T(PR_DISPLAY_NAME, u"Bert Brown"), T(PR_EMAIL_ADDRESS, u"bert@example.com")});
    m_team = m_book.AddList({T(PR_DISPLAY_NAME, u"Team")});
    // The false keeps the guest out of the dialog's list: it has an index in the book and belongs
    // to the team, but gets no row.
    m_book.AddMember(m_team, m_book.AddIndividual({T(PR_DISPLAY_NAME, u"guest@example.com")}, false));
    // Of these strings, 48 is the caption, 49 the title above the well and 47 the button text, to
    // which the dialog adds its arrow.
    m_parm.strCaption = LoadL10nString(48);
    m_parm.strDestWellsTitle = LoadL10nString(49);
    m_parm.destTitles = {LoadL10nString(47)};
  }
  // Puts the language id back, so that one set by a test does not carry over to the next.
  ~CAddressDlgTest() override { CLangId::Set(0); }

  static QTreeWidget* View(QWidget* dialog, int id) {
    return qobject_cast<QTreeWidget*>(testing::FindControl(dialog, id));
  }
  // Reads only visible rows in the order shown, which is how the tests see the effect of both
  // sorting and typing.
  static QStringList Rows(QWidget* dialog, int id, int column = 0) {
    QStringList rows;
    QTreeWidget* view = View(dialog, id);
    for (int i = 0; i < view->topLevelItemCount(); ++i) {
      if (!view->topLevelItem(i)->isHidden()) rows << view->topLevelItem(i)->text(column);
    }
    return rows;
  }

  CContactBook m_book;
  CAdrParm m_parm;
  uint32_t m_anna = 0, m_bert = 0, m_team = 0;
  // Members are set up before the constructor's body runs, so LANG is already C when the body
  // loads its strings.
  testing::ScopedEnv m_lang{"LANG", "C"};
};

TEST_F(CAddressDlgTest, FindSelectRemoveAndOkReturnTheWellInOrder) {
  CModalScript script;
  script.Then(QStringLiteral("111"), [&](QWidget* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Import to Address Book"));
    EXPECT_EQ(testing::ControlText(d, IDC_ADDRESS_WELL_TITLE), QStringLiteral("Address to Import"));
    EXPECT_EQ(testing::ControlText(d, IDC_ADDRESS_SELECT), QStringLiteral("Select ->"));
    // Individuals and lists, sorted by name; a member known only by its
    // address is not offered by itself.
    EXPECT_EQ(Rows(d, IDC_ADDRESS_ENTRIES), (QStringList{"Anna Adams", "Bert Brown", "Team"}));
    EXPECT_EQ(Rows(d, IDC_ADDRESS_ENTRIES, 1), (QStringList{"anna@example.com", "bert@example.com", ""}));
    EXPECT_EQ(Rows(d, IDC_ADDRESS_ENTRIES, 2), (QStringList{"Contact", "Contact", "Group"}));
    // PressButton returning false is how these tests see that a button is disabled.
    EXPECT_FALSE(testing::PressButton(d, IDC_ADDRESS_SELECT));  // nothing selected yet

    // Typing narrows the list and selects the first match.
    testing::SetControlText(d, IDC_ADDRESS_FIND, QStringLiteral("BROWN"));
    // Upper-case search text finds "Bert Brown", and the match is selected without a click, which
    // is why Select works on the next line.
    EXPECT_EQ(Rows(d, IDC_ADDRESS_ENTRIES), QStringList{"Bert Brown"});
    EXPECT_TRUE(testing::PressButton(d, IDC_ADDRESS_SELECT));
    testing::SetControlText(d, IDC_ADDRESS_FIND, QString());
    EXPECT_EQ(Rows(d, IDC_ADDRESS_ENTRIES).size(), 3);

    // Row 2 is Team and row 1 below is Bert, who is in the well already from the search. The well
    // therefore ends in the order of choosing, not by name.
    ASSERT_TRUE(testing::SelectRow(d, IDC_ADDRESS_ENTRIES, 2));
    EXPECT_TRUE(testing::PressButton(d, IDC_ADDRESS_SELECT));
    ASSERT_TRUE(testing::SelectRow(d, IDC_ADDRESS_ENTRIES, 1));
    EXPECT_TRUE(testing::PressButton(d, IDC_ADDRESS_SELECT));  // already chosen: once only
    ASSERT_TRUE(testing::SelectRow(d, IDC_ADDRESS_ENTRIES, 0));
    EXPECT_TRUE(testing::PressButton(d, IDC_ADDRESS_SELECT));
    EXPECT_EQ(Rows(d, IDC_ADDRESS_WELL), (QStringList{"Bert Brown", "Team", "Anna Adams"}));

    // Added rows are not selected in the well, so Remove stays disabled until one is picked.
    EXPECT_FALSE(testing::PressButton(d, IDC_ADDRESS_REMOVE));
    ASSERT_TRUE(testing::SelectRow(d, IDC_ADDRESS_WELL, 2));
    EXPECT_TRUE(testing::PressButton(d, IDC_ADDRESS_REMOVE));
    EXPECT_EQ(Rows(d, IDC_ADDRESS_WELL), (QStringList{"Bert Brown", "Team"}));
    testing::PressButton(d, IDOK);
  });
  std::vector<uint32_t> chosen;
  EXPECT_EQ(script.Run([&] { return RunAddressDialog(nullptr, m_parm, m_book, chosen); }), S_OK);
  EXPECT_TRUE(script.Finished());
  // The result holds indexes into the book, so it is compared with what AddIndividual and AddList
  // returned.
  EXPECT_EQ(chosen, (std::vector<uint32_t>{m_bert, m_team}));
}

TEST_F(CAddressDlgTest, OkWithAnEmptyWellChoosesNothingAndCancelCancels) {
  for (const int button : {IDOK, IDCANCEL}) {
    CModalScript script;
    script.Then(QStringLiteral("111"), [&](QWidget* d) {
      // Selects a row without pressing Select, to show that a mere selection is not imported on
      // OK.
      ASSERT_TRUE(testing::SelectRow(d, IDC_ADDRESS_ENTRIES, 0));
      testing::PressButton(d, button);
    });
    // Starts with a stray value: both ways out must leave the list empty, not untouched.
    std::vector<uint32_t> chosen{99};
    EXPECT_EQ(script.Run([&] { return RunAddressDialog(nullptr, m_parm, m_book, chosen); }),
              button == IDOK ? S_OK : MAPI_E_USER_CANCEL);
    EXPECT_TRUE(chosen.empty());
  }
}

// Goes through the whole import instead of calling the dialog directly: a vCard file is read, the
// dialog opens, and its cancel must come back from CWabCtrl::Run as ABIF_E_CANCELED with no entry
// added to the book.
TEST_F(CAddressDlgTest, CancelInTheRealDialogCancelsTheImport) {
  testing::CSourcesFolder folder;
  folder.WriteFile("book.vcf", "BEGIN:VCARD\r\nFN:Anna\r\nEMAIL:anna@example.com\r\nEND:VCARD\r\n");
  CAbifData book = testing::OpenBook();
  CModalScript script;
  script.Then(QStringLiteral("111"), [](QWidget* d) { testing::PressButton(d, IDCANCEL); });
  CWabCtrl source;
  EXPECT_EQ(script.Run([&] {
    return source.Run(nullptr, platform::Utf8ToUtf16(folder.File("book.vcf")), IMPORT_DEST_EMAIL, book, nullptr,
                      nullptr, nullptr);
  }),
            ABIF_E_CANCELED);
  EXPECT_EQ(book.m_EMail.GetCount(), 0);
}

TEST_F(CAddressDlgTest, GermanTextsAndColumnTitlesThatFitInEveryLanguage) {
  // Windows language ids, among them 1031 for German and 1033 for US English.
  for (const uint16_t lang : {1029, 1030, 1031, 1033, 1036, 1038, 1040, 1043, 1045, 1046, 1049, 1053, 1055, 3082}) {
    CLangId::Set(lang);
    // The texts are loaded again after the language is set; the fixture's own were loaded in its
    // constructor and would still be in the earlier language.
    CAdrParm parm;
    parm.strCaption = LoadL10nString(48);
    parm.strDestWellsTitle = LoadL10nString(49);
    parm.destTitles = {LoadL10nString(47)};
    CModalScript script;
    script.Then(QStringLiteral("111"), [&](QWidget* d) {
      QTreeWidget* entries = View(d, IDC_ADDRESS_ENTRIES);
      QHeaderView* header = entries->header();
      for (int c = 0; c < 3; ++c) {
        const QString title = entries->headerItem()->text(c);
        EXPECT_FALSE(title.isEmpty()) << lang << " column " << c;
        // Title, sort mark and margins.
        const int needed = header->fontMetrics().horizontalAdvance(title) + 24;
        EXPECT_GE(header->sectionSize(c), needed) << lang << " column " << c << " " << title.toStdString();
      }
      if (lang == 1031) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("In Adressbuch importieren"));
        EXPECT_EQ(testing::ControlText(d, IDC_ADDRESS_SELECT), QStringLiteral("Auswählen ->"));
        EXPECT_EQ(testing::ControlText(d, IDC_ADDRESS_WELL_TITLE), QStringLiteral("Zu importierende Adressen"));
        EXPECT_EQ(entries->headerItem()->text(1), QStringLiteral("E-Mail-Adresse"));
        EXPECT_EQ(entries->headerItem()->text(2), QStringLiteral("Typ"));
        EXPECT_EQ(Rows(d, IDC_ADDRESS_ENTRIES, 2), (QStringList{"Kontakt", "Kontakt", "Gruppe"}));
      }
      if (lang == 1031 || lang == 1033) {
        // A picture of the dialog as a person sees it, with a choice made.
        ASSERT_TRUE(testing::SelectRow(d, IDC_ADDRESS_ENTRIES, 1));
        // Row 1 goes into the well and row 2 is then left selected, so the picture shows a filled
        // well as well as a highlighted entry.
        testing::PressButton(d, IDC_ADDRESS_SELECT);
        ASSERT_TRUE(testing::SelectRow(d, IDC_ADDRESS_ENTRIES, 2));
        // Creates missing parent folders too; without the folder the save below would fail.
        QDir().mkpath(QStringLiteral(TRELLIS_DIALOG_IMAGE_DIR));
        EXPECT_TRUE(d->grab().save(QStringLiteral(TRELLIS_DIALOG_IMAGE_DIR "/address_dialog_%1.png").arg(lang)));
      }
      testing::PressButton(d, IDCANCEL);
    });
    std::vector<uint32_t> chosen;
    script.Run([&] { return RunAddressDialog(nullptr, parm, m_book, chosen); });
    // Makes sure the dialog really opened and the checks above ran for this language; the call's
    // own result is not looked at.
    EXPECT_TRUE(script.Finished()) << lang;
  }
}

}  // namespace
}  // namespace trellis
