// Every window of the library comes up in the language the lookup chooses:
// each template's caption and control texts are that language's, for a
// carried language, a sublanguage of one, and languages the library does
// not carry.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "dialogkit/dialog_builder.h"
#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "trellis/l10n/cl10n_dialog.h"
#include "trellis/l10n/cl10n_prop_sheet.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {

using testing::CModalScript;

struct WindowCase {
  uint16_t chosen;
  const char* desktop;
  uint16_t shown;
};

void PrintTo(const WindowCase& c, std::ostream* os) {
  *os << c.chosen << " on " << (c.desktop ? c.desktop : "(unset)") << " shows " << c.shown;
}

QString TextOf(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
  return {};
}

// Differences between what `root` shows and the texts of `templateId` in
// language `lang`.
QStringList Mismatches(QWidget* root, int templateId, uint16_t lang) {
  const CResourceCatalog& catalog = CResourceCatalog::Library();
  const DialogTexts* texts = catalog.FindTexts(*catalog.FindLanguage(lang), templateId);
  QStringList problems;
  if (root->window()->windowTitle() != QString::fromUtf16(texts->caption)) {
    problems << QStringLiteral("caption %1").arg(root->window()->windowTitle());
  }
  for (const ControlText& t : texts->controls) {
    QWidget* w = testing::FindControl(root, t.id);
    if (!w || TextOf(w) != QString::fromUtf16(t.text)) problems << QStringLiteral("control %1").arg(t.id);
  }
  return problems;
}

class LocalisedWindowsTest : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override { CLangId::Set(GetParam().chosen); }
  void TearDown() override { CLangId::Set(0); }
};

TEST_P(LocalisedWindowsTest, EveryModalTemplate) {
  testing::ScopedEnv lang("LANG", GetParam().desktop);
  for (const int id : {101, 102, 103, 110}) {
    QStringList problems;
    CModalScript script;
    script.Then(QString::number(id), [&](QWidget* dialog) {
      problems = Mismatches(dialog, id, GetParam().shown);
      testing::PressButton(dialog, IDCANCEL);
    });
    CL10NDialog dialog(id);
    script.Run([&] { return dialog.DoModal(); });
    EXPECT_TRUE(script.Finished()) << id;
    EXPECT_EQ(problems, QStringList()) << "template " << id;
  }
}

class CFourPages : public CL10NPropSheet {
 public:
  CFourPages() : m_pages{CL10NPropPage(104), CL10NPropPage(105), CL10NPropPage(107), CL10NPropPage(109)} {
    for (CL10NPropPage& page : m_pages) AddPage(&page);
  }
  CL10NPropPage m_pages[4];
};

TEST_P(LocalisedWindowsTest, EveryWizardPage) {
  testing::ScopedEnv lang("LANG", GetParam().desktop);
  CFourPages wizard;
  QStringList problems;
  CModalScript script;
  script.Then(QStringLiteral("L10nPropSheet"), [&](QWidget* sheet) {
    auto* s = static_cast<CL10NPropSheet*>(sheet);
    for (int i = 0; i < 4; ++i) {
      CL10NPropPage* page = s->GetActivePage();
      for (const QString& p : Mismatches(page, page->TemplateId(), GetParam().shown)) {
        problems << QStringLiteral("%1 %2").arg(page->TemplateId()).arg(p);
      }
      testing::PressButton(sheet, ID_WIZNEXT);
    }
    testing::PressButton(sheet, ID_SHEET_CANCEL);
  });
  script.Run([&] { return wizard.DoModal(); });
  EXPECT_EQ(problems, QStringList());
}

TEST_P(LocalisedWindowsTest, MessageBoxes) {
  testing::ScopedEnv lang("LANG", GetParam().desktop);
  const CResourceCatalog& catalog = CResourceCatalog::Library();
  QString title;
  QString text;
  CModalScript script;
  script.ThenMessageBox([&](QWidget* box) {
    title = box->windowTitle();
    text = testing::FindControl(box, IDOK) ? static_cast<QAbstractButton*>(testing::FindControl(box, IDOK))->text()
                                           : QString();
    testing::PressButton(box, IDOK);
  });
  script.Run([] { return L10nMessageBox(IDS_ENTER_FOUR_DIGITS, MB_OK | MB_ICONEXCLAMATION); });
  const LanguageResources* shown = catalog.FindLanguage(GetParam().shown);
  EXPECT_EQ(title, QString::fromStdU16String(LoadL10nString(catalog, 70, GetParam().shown)));
  EXPECT_EQ(text, QString::fromUtf16(shown->platform.ok));
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalisedWindowsTest,
                         ::testing::Values(WindowCase{1031, "en_US.UTF-8", 1031}, WindowCase{2055, "en_US.UTF-8", 1031},
                                           WindowCase{1041, "sv_SE.UTF-8", 1053}, WindowCase{1041, "ja_JP.UTF-8", 1033},
                                           WindowCase{0, "it_IT.UTF-8", 1040}, WindowCase{1049, "C", 1049}));

}  // namespace
}  // namespace trellis
