#include "trellis/l10n/cl10n_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "dialogkit/dialog_units.h"
#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "trellis/core/ctrellis_app.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/message_box.h"

namespace trellis {
namespace {

using testing::CModalScript;

class L10NDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { CLangId::Set(1033); }
  void TearDown() override {
    CLangId::Set(0);
    AfxGetApp().SetHelpFileName(kNoHelpFile);
  }
  testing::ScopedEnv m_lang{"LANG", "C"};
};

struct Observed {
  QString objectName;
  QString title;
  QString texts[4];
  QRect okRect;
  QSize size;
};

TEST_F(L10NDialogTest, GermanTemplateWithLanguage1031) {
  CLangId::Set(1031);
  Observed seen;
  CModalScript script;
  script.Then(IDD_PASSWORD, [&seen](QWidget* d) {
    seen.title = d->windowTitle();
    seen.texts[0] = testing::ControlText(d, IDC_PASSWORD_LABEL);
    seen.texts[1] = testing::ControlText(d, IDOK);
    seen.texts[2] = testing::ControlText(d, IDCANCEL);
    seen.texts[3] = testing::ControlText(d, IDC_HELP_BUTTON);
    seen.okRect = testing::FindControl(d, IDOK)->geometry();
    seen.size = d->size();
    testing::PressButton(d, IDCANCEL);
  });
  CL10NDialog dialog(103);
  EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), IDCANCEL);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(seen.title, QStringLiteral("Kennwort eingeben"));
  EXPECT_EQ(seen.texts[0], QStringLiteral("&Kennwort:"));
  EXPECT_EQ(seen.texts[1], QStringLiteral("OK"));
  EXPECT_EQ(seen.texts[2], QStringLiteral("Abbrechen"));
  EXPECT_EQ(seen.texts[3], QStringLiteral("&Hilfe"));
  EXPECT_EQ(dialog.LanguageOfRun(), 1031);

  // Positions and sizes are the template's dialog units in the dialog font.
  const CDialogUnits units(TemplateFont(u"MS Shell Dlg", 9));
  EXPECT_EQ(seen.okRect, units.ToPixels(37, 74, 50, 14));
  EXPECT_EQ(seen.size, QSize(units.ToPixelsX(202), units.ToPixelsY(95)));
}

TEST_F(L10NDialogTest, EachRunLooksTheLanguageUpAfresh) {
  CL10NDialog dialog(101);
  QStringList titles;
  CModalScript script;
  auto record = [&titles](QWidget* d) {
    titles << d->windowTitle() << testing::ControlText(d, IDCANCEL);
    testing::PressButton(d, IDCANCEL);
  };
  script.Then(IDD_PROGRESS, record).Then(IDD_PROGRESS, record);
  script.Run([&] {
    CLangId::Set(1031);
    dialog.DoModal();
    CLangId::Set(1053);
    return dialog.DoModal();
  });
  EXPECT_EQ(titles, (QStringList{QStringLiteral("Bitte warten..."), QStringLiteral("Abbrechen"),
                                 QStringLiteral("Vänta..."), QStringLiteral("Avbryt")}));
}

TEST_F(L10NDialogTest, OkEscapeAndCloseBoxEndTheRun) {
  CL10NDialog dialog(110);
  CModalScript script;
  script.Then(IDD_SELECT_RECORDS, [](QWidget* d) { testing::PressButton(d, IDOK); })
      .Then(IDD_SELECT_RECORDS, [](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); })
      .Then(IDD_SELECT_RECORDS, [](QWidget* d) { d->close(); });
  EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), IDOK);
  EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), IDCANCEL);
  EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), IDCANCEL);
}

TEST_F(L10NDialogTest, MissingTemplateReturnsMinusOneWithoutShowingAnything) {
  CL10NDialog dialog(4711);
  CModalScript script;
  script.SetTimeoutMs(50);
  EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), -1);
  EXPECT_TRUE(script.Unexpected().isEmpty());
  EXPECT_TRUE(script.Seen().isEmpty());
}

TEST_F(L10NDialogTest, DigitsOnlyPasswordFieldRefusesOtherCharacters) {
  QString typed;
  bool password = false;
  CModalScript script;
  script.Then(IDD_PASSWORD, [&](QWidget* d) {
    testing::SetControlText(d, IDC_PASSWORD, QStringLiteral("1a2-3 4"));
    auto* edit = qobject_cast<QLineEdit*>(testing::FindControl(d, IDC_PASSWORD));
    typed = edit->text();
    password = edit->echoMode() == QLineEdit::Password;
    testing::PressButton(d, IDCANCEL);
  });
  CL10NDialog dialog(103);
  script.Run([&] { return dialog.DoModal(); });
  EXPECT_TRUE(password);
  EXPECT_EQ(typed, QStringLiteral("1234"));
}

// A dialog that records the framework's calls into it.
class CProbeDialog : public CL10NDialog {
 public:
  using CL10NDialog::CL10NDialog;
  bool failExchange = false;
  int endInInit = 0;
  QStringList calls;
  QString member = QStringLiteral("from member");

 protected:
  bool OnInitDialog() override {
    calls << QStringLiteral("init");
    if (!CL10NDialog::OnInitDialog()) return false;
    if (endInInit) EndDialog(endInInit);
    return true;
  }
  bool DoDataExchange(bool save) override {
    calls << (save ? QStringLiteral("save") : QStringLiteral("load"));
    if (failExchange) return false;
    auto* label = Item<QLabel>(1003);
    if (!label) return true;  // a template without the status line
    if (save) member = label->text();
    else label->setText(member);
    return true;
  }
  void OnCommand(int id) override { calls << QStringLiteral("command %1").arg(id); }
};

TEST_F(L10NDialogTest, InitialisationStepTransfersMemberDataIntoTheControls) {
  CProbeDialog dialog(101);
  QString shown;
  CModalScript script;
  script.Then(IDD_PROGRESS, [&](QWidget* d) {
    shown = testing::ControlText(d, IDC_PROGRESS_STATUS);
    testing::PressButton(d, IDCANCEL);
  });
  EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), IDCANCEL);
  EXPECT_EQ(shown, QStringLiteral("from member"));
  EXPECT_EQ(dialog.calls, (QStringList{QStringLiteral("init"), QStringLiteral("load")}));
}

TEST_F(L10NDialogTest, FailedExchangeEndsWithMinusOneBeforeTheDialogIsShown) {
  CProbeDialog dialog(101);
  dialog.failExchange = true;
  CModalScript script;
  script.SetTimeoutMs(50);
  EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), -1);
  EXPECT_TRUE(script.Seen().isEmpty());
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

TEST_F(L10NDialogTest, EndDialogDuringInitialisationReturnsItsValue) {
  CProbeDialog dialog(101);
  dialog.endInInit = 42;
  CModalScript script;
  script.SetTimeoutMs(50);
  EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), 42);
  EXPECT_TRUE(script.Seen().isEmpty());
}

TEST_F(L10NDialogTest, OkSavesTheDataAndOtherButtonsReachOnCommand) {
  CProbeDialog dialog(110);
  CModalScript script;
  script.Then(IDD_SELECT_RECORDS, [](QWidget* d) {
    testing::PressButton(d, IDC_ADD_RECORDS);
    testing::PressButton(d, IDC_HELP_BUTTON);
    testing::PressButton(d, IDOK);
  });
  dialog.member = QString();
  EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), IDOK);
  EXPECT_TRUE(dialog.calls.contains(QStringLiteral("command 1027")));
  EXPECT_TRUE(dialog.calls.contains(QStringLiteral("command 1018")));
}

// A catalog with init data and the standard Help button.
constexpr ControlTemplate kInitControls[] = {
    {300, ControlKind::ListBox, style::WS_TABSTOP, 0, 0, 0, 80, 40, 0},
    {IDOK, ControlKind::PushButton, style::WS_TABSTOP, 0, 90, 50, 50, 14, 0},
    {ID_HELP, ControlKind::PushButton, style::WS_TABSTOP, 0, 50, 50, 50, 14, 0},
};
constexpr DialogTemplate kInitTemplates[] = {{600, DialogKind::Modal, 150, 80, u"MS Shell Dlg", 9, kInitControls},
                                             {601, DialogKind::Modal, 150, 80, u"MS Shell Dlg", 9, kInitControls}};
constexpr ControlText kHelpTexts[] = {{ID_HELP, u"Help"}};
constexpr DialogInitEntry kGoodInit[] = {{300, u"first"}, {300, u"second"}};
constexpr DialogInitEntry kBadInit[] = {{301, u"nowhere"}};
constexpr DialogTexts kInitDialogs[] = {{600, u"Init", kHelpTexts, kGoodInit}, {601, u"Bad", kHelpTexts, kBadInit}};
const LanguageResources kInitEnglish{1033, kInitDialogs, {}, {}};
const LanguageResources* const kInitLanguages[] = {&kInitEnglish};

TEST_F(L10NDialogTest, ExecutesInitDataAndShowsHelpOnlyWithAHelpFile) {
  const CResourceCatalog catalog(kInitTemplates, kInitLanguages);
  QStringList items;
  bool helpVisible[2] = {true, false};
  int run = 0;
  CModalScript script;
  auto look = [&](QWidget* d) {
    auto* list = qobject_cast<QListWidget*>(testing::FindControl(d, 300));
    items.clear();
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    helpVisible[run++] = testing::FindControl(d, ID_HELP)->isVisibleTo(d);
    testing::PressButton(d, IDOK);
  };
  script.Then(QStringLiteral("600"), look).Then(QStringLiteral("600"), look);
  CL10NDialog dialog(600, nullptr, catalog);
  script.Run([&] { return dialog.DoModal(); });
  EXPECT_EQ(items, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
  AfxGetApp().SetHelpFileName(u"/usr/share/doc/quorin/help.chm");
  script.Run([&] { return dialog.DoModal(); });
  EXPECT_FALSE(helpVisible[0]);
  EXPECT_TRUE(helpVisible[1]);

  // Init data that names no control fails the initialisation.
  CL10NDialog bad(601, nullptr, catalog);
  CModalScript none;
  none.SetTimeoutMs(50);
  EXPECT_EQ(none.Run([&] { return bad.DoModal(); }), -1);
  EXPECT_TRUE(none.Seen().isEmpty());
}

}  // namespace
}  // namespace trellis
