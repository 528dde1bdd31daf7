// Pictures of the import wizard's pages and of the record selection dialog
// as a person sees them during a run, in every language (written to the
// build folder, "dialogs/import_<template>_<language>.png"), and the check
// that the texts the wizard puts in at run time are not cut off: the bold
// title lines and the list headers with their sort marks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeView>

#include "dialogkit/dialog_builder.h"
#include "dialogkit/dialog_fit.h"
#include "testing/qt_test_support.h"
#include "testing/test_folder.h"
#include "testing/window_picture.h"
#include "trellis/import/wizard_test_support.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/string_table.h"

#ifndef TRELLIS_DIALOG_IMAGE_DIR
#define TRELLIS_DIALOG_IMAGE_DIR "dialogs"
#endif

namespace trellis {
namespace {

using namespace trellis::testing;

QString ImagePath(int templateId, uint16_t lang) {
  return QStringLiteral("%1/import_%2_%3.png")
      .arg(QString::fromUtf8(TRELLIS_DIALOG_IMAGE_DIR))
      .arg(templateId)
      .arg(lang);
}

// Why the label's text is cut off, or empty (hidden labels show nothing).
QString LabelProblem(QLabel* label) { return label->isVisible() ? FitProblem(label) : QString(); }

// Why a header's titles and marks do not fit their sections, or empty.
QString HeaderProblem(QTreeView* list) {
  QHeaderView* header = list->header();
  const QFontMetrics fm(header->font());
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int c = 0; c < list->model()->columnCount(); ++c) {
    const QString title = HeaderTitle(list, c);
    const int needed = margin + fm.horizontalAdvance(title) + 4 + 16 + margin;
    if (header->sectionSize(c) < needed) {
      return QStringLiteral("%1: %2 px in %3").arg(title).arg(needed).arg(header->sectionSize(c));
    }
  }
  return {};
}

void Save(QWidget* window, int templateId, uint16_t lang) {
  const QImage image = WindowPicture(window);
  EXPECT_TRUE(HasContent(image)) << templateId;
  EXPECT_TRUE(image.save(ImagePath(templateId, lang))) << ImagePath(templateId, lang).toStdString();
}

class WizardImagesTest : public ::testing::TestWithParam<uint16_t> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(TRELLIS_DIALOG_IMAGE_DIR)));
    CLangId::Set(GetParam());
    m_folder.Env().SetLocale("C");
    m_folder.Write("contacts.csv", kContactsCsv);
  }
  void TearDown() override { CLangId::Set(0); }
  CTestFolder m_folder;
};

TEST_P(WizardImagesTest, EveryPageAndTheSelectionDialogAsARunShowsThem) {
  const uint16_t lang = GetParam();
  CAbifData book;
  std::vector<int> saved;
  auto check = [&](QWidget* window, int templateId) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
      EXPECT_EQ(LabelProblem(label), QString())
          << "language " << lang << " template " << templateId << " control " << label->objectName().toStdString();
    }
    for (QTreeView* list : window->findChildren<QTreeView*>()) {
      if (!list->isVisible()) continue;
      EXPECT_EQ(HeaderProblem(list), QString()) << "language " << lang << " " << templateId;
    }
    Save(window, templateId, lang);
    saved.push_back(templateId);
  };
  CModalScript script;
  script
      .Then("L10nPropSheet",
            [&](QWidget* sheet) {
              check(sheet, IDD_IMPORT_FILE_TYPE);
              ASSERT_EQ(Next(sheet), IDD_IMPORT_DESTINATION);
              SetChecked(ActivePage(sheet), IDC_DESTINATION_PCFAX, true);
              check(sheet, IDD_IMPORT_DESTINATION);
              ASSERT_EQ(Next(sheet), IDD_IMPORT_FIELDS);
              SetChecked(ActivePage(sheet), IDC_FIRST_ROW_TITLE, true);
              Assign(sheet, 0, 0);
              Assign(sheet, 1, 1);
              Assign(sheet, 2, 2);
              SelectRow(ActivePage(sheet), IDC_COLUMN_LIST, 3);
              check(sheet, IDD_IMPORT_FIELDS);
              ASSERT_EQ(Next(sheet), IDD_IMPORT_CONFIRM);
            })
      .Then(IDD_SELECT_RECORDS,
            [&](QWidget* dialog) {
              SelectNames(List(dialog, IDC_AVAILABLE_LIST), {"Ann Gamma", "Zoe Alpha"});
              PressButton(dialog, IDC_ADD_RECORDS);
              SelectNames(List(dialog, IDC_AVAILABLE_LIST), {"carl Delta"});
              check(dialog, IDD_SELECT_RECORDS);
              PressButton(dialog, IDOK);
            })
      .Then("L10nPropSheet", [&](QWidget* sheet) {
        SelectRow(ActivePage(sheet), IDC_RECORD_LIST, 0);
        check(sheet, IDD_IMPORT_CONFIRM);
        PressButton(sheet, IDCANCEL);
      });
  const std::u16string path = QString::fromStdString(m_folder.File("contacts.csv")).toStdU16String();
  script.Run([&] { return RunImportWizard(IMPORT_SRC_CSV, path, 14, book, 0); });
  EXPECT_TRUE(script.Finished()) << script.Unexpected().join(",").toStdString();
  EXPECT_EQ(saved, (std::vector<int>{IDD_IMPORT_FILE_TYPE, IDD_IMPORT_DESTINATION, IDD_IMPORT_FIELDS,
                                     IDD_SELECT_RECORDS, IDD_IMPORT_CONFIRM}));
}

// The titles of the field page and the lists' headers of every destination,
// which a single run does not all show.
TEST_P(WizardImagesTest, EveryTitleAndHeaderOfEveryDestinationFits) {
  const uint16_t lang = GetParam();
  for (const uint32_t destination : {IMPORT_DEST_FAX_ONLY, IMPORT_DEST_PCFAX, IMPORT_DEST_FAX, IMPORT_DEST_EMAIL}) {
    CAbifData book;
    CModalScript script;
    script
        .Then(
            "L10nPropSheet",
            [&](QWidget* sheet) {
              int page = Next(sheet);
              if (page == IDD_IMPORT_DESTINATION) {
                const int radio = destination == IMPORT_DEST_PCFAX   ? IDC_DESTINATION_PCFAX
                                  : destination == IMPORT_DEST_EMAIL ? IDC_DESTINATION_EMAIL
                                                                     : IDC_DESTINATION_FAX;
                SetChecked(ActivePage(sheet), radio, true);
                page = Next(sheet);
              }
              ASSERT_EQ(page, IDD_IMPORT_FIELDS);
              for (int r = 0; r < kSlotRows; ++r) Assign(sheet, r, r);
              EXPECT_EQ(LabelProblem(qobject_cast<QLabel*>(FindControl(ActivePage(sheet), IDC_PAGE_TITLE))), QString())
                  << lang << " " << destination;
              EXPECT_TRUE(FindControl(ActivePage(sheet), IDC_PAGE_TITLE)->font().bold());
              ASSERT_EQ(Next(sheet), IDD_IMPORT_CONFIRM);
              EXPECT_EQ(HeaderProblem(List(ActivePage(sheet), IDC_RECORD_LIST)), QString())
                  << lang << " " << destination;
            })
        .Then(IDD_SELECT_RECORDS,
              [&](QWidget* dialog) {
                for (const int id : {IDC_AVAILABLE_LIST, IDC_CHOSEN_LIST}) {
                  EXPECT_EQ(HeaderProblem(List(dialog, id)), QString()) << lang << " " << destination;
                  EXPECT_GE(List(dialog, id)->header()->sectionSize(0), 100);
                }
                PressButton(dialog, IDCANCEL);
              })
        .Then("L10nPropSheet", [](QWidget* sheet) { PressButton(sheet, IDCANCEL); });
    const std::u16string path = QString::fromStdString(m_folder.File("contacts.csv")).toStdU16String();
    script.Run(
        [&] { return RunImportWizard(IMPORT_SRC_CSV, path, destination == IMPORT_DEST_FAX_ONLY ? 1 : 14, book, 0); });
    EXPECT_TRUE(script.Finished()) << destination << " " << script.Unexpected().join(",").toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, WizardImagesTest,
                         ::testing::Values(1029, 1030, 1031, 1033, 1036, 1038, 1040, 1043, 1045, 1046, 1049, 1053, 1055,
                                           3082));

}  // namespace
}  // namespace trellis
