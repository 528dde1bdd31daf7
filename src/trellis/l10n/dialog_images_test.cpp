// Pictures of every template in every language, rendered offscreen with the
// texts the library puts into them, so that a person can look at the
// layouts (written to the build folder, "dialogs/<template>_<language>.png").
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QTreeWidget>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "testing/window_picture.h"
#include "trellis/l10n/cl10n_dialog.h"
#include "trellis/l10n/cl10n_prop_sheet.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/l10n_format.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

#ifndef TRELLIS_DIALOG_IMAGE_DIR
#define TRELLIS_DIALOG_IMAGE_DIR "dialogs"
#endif

namespace trellis {
namespace {

using testing::CModalScript;

QString S(uint32_t id, int64_t argument = 0) {
  return QString::fromStdU16String(FormatL10n(LoadL10nString(id), {argument}));
}

void SetText(QWidget* root, int id, const QString& text) {
  QWidget* w = testing::FindControl(root, id);
  if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(text);
}

void AddRows(QWidget* root, int id, const QStringList& headers, const QList<QStringList>& rows) {
  QWidget* control = testing::FindControl(root, id);
  if (auto* items = qobject_cast<QTreeWidget*>(control)) {
    items->setColumnCount(static_cast<int>(headers.size()));
    items->setHeaderLabels(headers);
    for (const QStringList& row : rows) items->addTopLevelItem(new QTreeWidgetItem(row));
  } else if (auto* view = qobject_cast<QTreeView*>(control)) {
    // A list whose owner gives it a model: a model of the same rows.
    auto* model = new QStandardItemModel(0, static_cast<int>(headers.size()), view);
    model->setHorizontalHeaderLabels(headers);
    for (const QStringList& row : rows) {
      QList<QStandardItem*> cells;
      for (const QString& text : row) cells << new QStandardItem(text);
      model->appendRow(cells);
    }
    view->setModel(model);
  } else {
    return;
  }
  auto* view = qobject_cast<QTreeView*>(control);
  for (int c = 0; c < headers.size(); ++c) view->header()->resizeSection(c, 100);
}

// The texts the owning dialogs put in at run time, as a user sees them.
void Decorate(QWidget* root, int templateId) {
  switch (templateId) {
    case 101:
      SetText(root, 1003, S(7));
      SetText(root, 1005, S(10, 40));
      SetText(root, 1006, S(11, 12));
      qobject_cast<QProgressBar*>(testing::FindControl(root, IDC_PROGRESS_BAR))->setValue(40);
      break;
    case 102:
    case 103:
      SetText(root, 1017, S(14));
      testing::SetControlText(root, IDC_PASSWORD, QStringLiteral("12"));
      break;
    case 104:
      for (uint32_t id : {53u, 54u, 55u})
        qobject_cast<QListWidget*>(testing::FindControl(root, IDC_FILE_TYPE_LIST))->addItem(S(id));
      qobject_cast<QListWidget*>(testing::FindControl(root, IDC_FILE_TYPE_LIST))->setCurrentRow(0);
      testing::SetControlText(root, IDC_FILE_PATH, QStringLiteral("/home/user/contacts.csv"));
      break;
    case 105: qobject_cast<QRadioButton*>(testing::FindControl(root, IDC_DESTINATION_FAX))->setChecked(true); break;
    case 107: {
      SetText(root, 1039, S(65));
      auto* columns = qobject_cast<QListWidget*>(testing::FindControl(root, IDC_COLUMN_LIST));
      columns->addItems({QStringLiteral("Alice Smith"), QStringLiteral("+1 555 0100"), QStringLiteral("Example Inc.")});
      const uint32_t labels[] = {19, 21, 23, 25};
      for (int r = 0; r < 5; ++r) {
        const bool shown = r < 4;
        for (int id : {506 + r, 501 + r, 511 + r}) testing::FindControl(root, id)->setVisible(shown);
        if (!shown) continue;
        SetText(root, 506 + r, S(labels[r]));
        SetText(root, 501 + r, S(r < 2 ? 17 : 16));
        if (r < 2) testing::SetControlText(root, 511 + r, columns->item(r)->text());
      }
      break;
    }
    case 109:
      SetText(root, 1016, S(43, 2));
      AddRows(root, 1008, {S(18), S(20), S(22), S(24)},
              {{QStringLiteral("Alice Smith"), QStringLiteral("5550100"), QStringLiteral("Example Inc."), QString()},
               {QStringLiteral("Bob Jones"), QStringLiteral("5550199"), QString(), QStringLiteral("Night line")}});
      break;
    case 110:
      AddRows(root, 1026, {S(28), S(30)}, {{QStringLiteral("Carol White"), QStringLiteral("5550123")}});
      AddRows(root, 1025, {S(28), S(30)}, {{QStringLiteral("Alice Smith"), QStringLiteral("5550100")}});
      break;
    case IDD_ADDRESS_SELECT:
      SetText(root, IDC_ADDRESS_SELECT, S(IDS_SOURCE_SELECT_BUTTON) + QStringLiteral(" ->"));
      SetText(root, IDC_ADDRESS_WELL_TITLE, S(IDS_SOURCE_SELECT_WELL));
      AddRows(root, IDC_ADDRESS_ENTRIES, {S(IDS_PCFAX_NAME), S(IDS_EMAIL_ADDRESS), QString()},
              {{QStringLiteral("Alice Smith"), QStringLiteral("alice@example.com"), S(IDS_CONTACT)},
               {QStringLiteral("Sales Team"), QString(), S(IDS_GROUP)}});
      AddRows(root, IDC_ADDRESS_WELL, {S(IDS_PCFAX_NAME)}, {{QStringLiteral("Alice Smith")}});
      break;
    default: break;
  }
}

using testing::HasContent;

QImage Picture(QWidget* window) { return testing::WindowPicture(window); }

QString ImagePath(int templateId, uint16_t lang) {
  return QStringLiteral("%1/%2_%3.png").arg(QString::fromUtf8(TRELLIS_DIALOG_IMAGE_DIR)).arg(templateId).arg(lang);
}

class DialogImagesTest : public ::testing::TestWithParam<uint16_t> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(TRELLIS_DIALOG_IMAGE_DIR)));
    CLangId::Set(GetParam());
  }
  void TearDown() override { CLangId::Set(0); }
  testing::ScopedEnv m_lang{"LANG", "C"};
};

TEST_P(DialogImagesTest, ModalTemplates) {
  for (const int id : {101, 102, 103, 110, 111}) {
    QSize shown;
    CModalScript script;
    script.Then(QString::number(id), [&](QWidget* dialog) {
      Decorate(dialog, id);
      const QImage image = Picture(dialog);
      shown = dialog->size();
      EXPECT_TRUE(HasContent(image)) << id;
      EXPECT_TRUE(image.save(ImagePath(id, GetParam()))) << ImagePath(id, GetParam()).toStdString();
      testing::PressButton(dialog, IDCANCEL);
    });
    CL10NDialog dialog(id);
    EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), IDCANCEL);
    EXPECT_TRUE(script.Finished()) << id;
    EXPECT_EQ(QImage(ImagePath(id, GetParam())).width(), shown.width()) << id;
  }
}

class CPictureWizard : public CL10NPropSheet {
 public:
  CPictureWizard() : m_pages{CL10NPropPage(104), CL10NPropPage(105), CL10NPropPage(107), CL10NPropPage(109)} {
    for (CL10NPropPage& page : m_pages) {
      page.SetHelpFlag(true);
      AddPage(&page);
    }
    SetHelpFlag(true);
  }
  CL10NPropPage m_pages[4];
};

TEST_P(DialogImagesTest, WizardPagesInTheirSheet) {
  CPictureWizard wizard;
  QStringList written;
  CModalScript script;
  script.Then(QStringLiteral("L10nPropSheet"), [&](QWidget* sheet) {
    auto* s = static_cast<CL10NPropSheet*>(sheet);
    for (int i = 0; i < s->GetPageCount(); ++i) {
      CL10NPropPage* page = s->GetActivePage();
      const bool last = i == s->GetPageCount() - 1;
      s->SetWizardButtons(i == 0 ? PSWIZB_NEXT : (last ? PSWIZB_BACK | PSWIZB_FINISH : PSWIZB_BACK | PSWIZB_NEXT));
      s->Button(ID_WIZBACK)->setVisible(i != 0);
      Decorate(page, page->TemplateId());
      const QImage image = Picture(sheet);
      EXPECT_TRUE(HasContent(image));
      EXPECT_TRUE(image.save(ImagePath(page->TemplateId(), GetParam())));
      written << ImagePath(page->TemplateId(), GetParam());
      if (!last) testing::PressButton(sheet, ID_WIZNEXT);
    }
    testing::PressButton(sheet, ID_SHEET_CANCEL);
  });
  EXPECT_EQ(script.Run([&] { return wizard.DoModal(); }), IDCANCEL);
  EXPECT_EQ(written.size(), 4);
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, DialogImagesTest,
                         ::testing::Values(1029, 1030, 1031, 1033, 1036, 1038, 1040, 1043, 1045, 1046, 1049, 1053, 1055,
                                           3082));

}  // namespace
}  // namespace trellis
