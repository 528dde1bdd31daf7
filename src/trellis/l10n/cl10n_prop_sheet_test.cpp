#include "trellis/l10n/cl10n_prop_sheet.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "dialogkit/dialog_units.h"
#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/message_box.h"

namespace trellis {
namespace {

using testing::CModalScript;

// A page that records what the sheet asks of it and answers as told.
class CProbePage : public CL10NPropPage {
 public:
  CProbePage(int templateId, QStringList* log) : CL10NPropPage(templateId), m_log(log) {}

  bool refuse = false;
  bool keepOnLeave = false;
  int next = 0;
  int back = 0;
  bool finish = true;
  bool queryCancel = true;
  bool cancelOnActivation = false;
  uint32_t buttons = PSWIZB_BACK | PSWIZB_NEXT;

 protected:
  QString Tag(const char* what) const { return QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(TemplateId()); }
  bool OnInitDialog() override {
    *m_log << Tag("init");
    return CL10NPropPage::OnInitDialog();
  }
  bool OnSetActive() override {
    *m_log << Tag("activate");
    GetSheet()->SetWizardButtons(buttons);
    if (cancelOnActivation) GetSheet()->PressButton(ID_SHEET_CANCEL);
    return !refuse;
  }
  bool OnKillActive() override {
    *m_log << Tag("leave");
    return !keepOnLeave;
  }
  int OnWizardNext() override { return next; }
  int OnWizardBack() override { return back; }
  bool OnWizardFinish() override {
    *m_log << Tag("finish");
    return finish;
  }
  bool OnQueryCancel() override { return queryCancel; }
  void OnReset() override { *m_log << Tag("reset"); }
  void OnHelp() override { *m_log << Tag("help"); }

 private:
  QStringList* m_log;
};

class CProbeWizard : public CL10NPropSheet {
 public:
  CProbeWizard() : p104(104, &log), p105(105, &log), p107(107, &log), p109(109, &log) {
    AddPage(&p104);
    AddPage(&p105);
    AddPage(&p107);
    AddPage(&p109);
  }
  QStringList log;
  CProbePage p104, p105, p107, p109;
};

class PropSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { CLangId::Set(1033); }
  void TearDown() override { CLangId::Set(0); }
  testing::ScopedEnv m_lang{"LANG", "C"};
};

int ActivePage(QWidget* sheet) {
  auto* s = static_cast<CL10NPropSheet*>(sheet);
  return s->GetActivePage() ? s->GetActivePage()->TemplateId() : 0;
}

TEST_F(PropSheetTest, RefusedPagesArePassedOverInBothDirections) {
  CProbeWizard wizard;
  wizard.p105.refuse = true;
  std::vector<int> path;
  CModalScript script;
  script.Then(QStringLiteral("L10nPropSheet"), [&path](QWidget* sheet) {
    path.push_back(ActivePage(sheet));
    testing::PressButton(sheet, ID_WIZNEXT);
    path.push_back(ActivePage(sheet));
    testing::PressButton(sheet, ID_WIZNEXT);
    path.push_back(ActivePage(sheet));
    testing::PressButton(sheet, ID_WIZBACK);
    path.push_back(ActivePage(sheet));
    testing::PressButton(sheet, ID_WIZBACK);
    path.push_back(ActivePage(sheet));
    testing::PressButton(sheet, ID_SHEET_CANCEL);
  });
  EXPECT_EQ(script.Run([&] { return wizard.DoModal(); }), IDCANCEL);
  EXPECT_EQ(path, (std::vector<int>{104, 107, 109, 107, 104}));
  // The refused page was asked each time it was passed, and was never left.
  EXPECT_EQ(wizard.log.count(QStringLiteral("activate 105")), 2);
  EXPECT_FALSE(wizard.log.contains(QStringLiteral("leave 105")));
}

TEST_F(PropSheetTest, APageCanKeepTheUserWhenLeavingOrOnNext) {
  CProbeWizard wizard;
  std::vector<int> path;
  CModalScript script;
  script.Then(QStringLiteral("L10nPropSheet"), [&](QWidget* sheet) {
    wizard.p104.keepOnLeave = true;
    testing::PressButton(sheet, ID_WIZNEXT);
    path.push_back(ActivePage(sheet));
    wizard.p104.keepOnLeave = false;
    wizard.p104.next = -1;
    testing::PressButton(sheet, ID_WIZNEXT);
    path.push_back(ActivePage(sheet));
    // Next may name the page to go to.
    wizard.p104.next = 109;
    testing::PressButton(sheet, ID_WIZNEXT);
    path.push_back(ActivePage(sheet));
    wizard.p109.back = 105;
    testing::PressButton(sheet, ID_WIZBACK);
    path.push_back(ActivePage(sheet));
    testing::PressButton(sheet, ID_SHEET_CANCEL);
  });
  script.Run([&] { return wizard.DoModal(); });
  EXPECT_EQ(path, (std::vector<int>{104, 104, 109, 105}));
  // Pages are built once, when first shown; 107 never was.
  EXPECT_EQ(wizard.log.count(QStringLiteral("init 104")), 1);
  EXPECT_FALSE(wizard.log.contains(QStringLiteral("init 107")));
  // Cancel resets the pages that were built.
  EXPECT_TRUE(wizard.log.contains(QStringLiteral("reset 104")));
  EXPECT_TRUE(wizard.log.contains(QStringLiteral("reset 109")));
  EXPECT_FALSE(wizard.log.contains(QStringLiteral("reset 107")));
}

TEST_F(PropSheetTest, PagesSetTheButtons) {
  CProbeWizard wizard;
  wizard.p104.buttons = PSWIZB_NEXT;
  wizard.p105.buttons = PSWIZB_BACK | PSWIZB_FINISH;
  wizard.p107.buttons = PSWIZB_BACK | PSWIZB_DISABLEDFINISH;
  struct State {
    bool backEnabled, nextVisible, nextEnabled, finishVisible, finishEnabled;
  };
  std::vector<State> states;
  CModalScript script;
  script.Then(QStringLiteral("L10nPropSheet"), [&](QWidget* sheet) {
    auto look = [&] {
      auto* s = static_cast<CL10NPropSheet*>(sheet);
      states.push_back({s->Button(ID_WIZBACK)->isEnabled(), s->Button(ID_WIZNEXT)->isVisible(),
                        s->Button(ID_WIZNEXT)->isEnabled(), s->Button(ID_WIZFINISH)->isVisible(),
                        s->Button(ID_WIZFINISH)->isEnabled()});
    };
    look();
    testing::PressButton(sheet, ID_WIZNEXT);
    look();
    // Next is hidden while Finish shows, so pressing it does nothing.
    EXPECT_FALSE(testing::PressButton(sheet, ID_WIZNEXT));
    static_cast<CL10NPropSheet*>(sheet)->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    testing::PressButton(sheet, ID_WIZNEXT);
    look();
    EXPECT_FALSE(testing::PressButton(sheet, ID_WIZFINISH));
    testing::PressButton(sheet, ID_SHEET_CANCEL);
  });
  script.Run([&] { return wizard.DoModal(); });
  ASSERT_EQ(states.size(), 3u);
  EXPECT_FALSE(states[0].backEnabled);
  EXPECT_TRUE(states[0].nextVisible && states[0].nextEnabled && !states[0].finishVisible);
  EXPECT_TRUE(states[1].backEnabled && !states[1].nextVisible && states[1].finishVisible && states[1].finishEnabled);
  EXPECT_TRUE(!states[2].nextVisible && states[2].finishVisible && !states[2].finishEnabled);
}

TEST_F(PropSheetTest, FinishEndsTheSheetUnlessThePageObjects) {
  CProbeWizard wizard;
  wizard.p104.buttons = PSWIZB_FINISH;
  CModalScript script;
  script.Then(QStringLiteral("L10nPropSheet"), [&](QWidget* sheet) {
    wizard.p104.finish = false;
    testing::PressButton(sheet, ID_WIZFINISH);
    EXPECT_TRUE(sheet->isVisible());
    wizard.p104.finish = true;
    testing::PressButton(sheet, ID_WIZFINISH);
  });
  EXPECT_EQ(script.Run([&] { return wizard.DoModal(); }), ID_WIZFINISH);
  EXPECT_EQ(wizard.log.count(QStringLiteral("finish 104")), 2);
  EXPECT_FALSE(wizard.log.contains(QStringLiteral("reset 104")));
}

TEST_F(PropSheetTest, CancelAsksTheActivePageAndCloseBoxIsCancel) {
  CProbeWizard wizard;
  wizard.p104.queryCancel = false;
  CModalScript script;
  script.Then(QStringLiteral("L10nPropSheet"), [&](QWidget* sheet) {
    testing::PressButton(sheet, ID_SHEET_CANCEL);
    EXPECT_TRUE(sheet->isVisible());
    wizard.p104.queryCancel = true;
    sheet->close();
  });
  EXPECT_EQ(script.Run([&] { return wizard.DoModal(); }), IDCANCEL);
}

TEST_F(PropSheetTest, APageMayPressCancelFromItsActivation) {
  CProbeWizard wizard;
  wizard.p104.cancelOnActivation = true;
  CModalScript script;
  script.SetTimeoutMs(2000);
  EXPECT_EQ(script.Run([&] { return wizard.DoModal(); }), IDCANCEL);
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

TEST_F(PropSheetTest, HelpButtonFollowsTheSheetAndPageFlags) {
  CProbeWizard wizard;
  bool hiddenWithoutFlag = false;
  CModalScript first;
  first.Then(QStringLiteral("L10nPropSheet"), [&](QWidget* sheet) {
    hiddenWithoutFlag = !static_cast<CL10NPropSheet*>(sheet)->Button(ID_SHEET_HELP)->isVisible();
    testing::PressButton(sheet, ID_SHEET_CANCEL);
  });
  first.Run([&] { return wizard.DoModal(); });
  EXPECT_TRUE(hiddenWithoutFlag);

  wizard.SetHelpFlag(true);
  wizard.p105.SetHelpFlag(true);
  bool enabled[2] = {true, false};
  CModalScript second;
  second.Then(QStringLiteral("L10nPropSheet"), [&](QWidget* sheet) {
    enabled[0] = static_cast<CL10NPropSheet*>(sheet)->Button(ID_SHEET_HELP)->isEnabled();
    testing::PressButton(sheet, ID_WIZNEXT);
    enabled[1] = static_cast<CL10NPropSheet*>(sheet)->Button(ID_SHEET_HELP)->isEnabled();
    testing::PressButton(sheet, ID_SHEET_HELP);
    testing::PressButton(sheet, ID_SHEET_CANCEL);
  });
  second.Run([&] { return wizard.DoModal(); });
  EXPECT_FALSE(enabled[0]);
  EXPECT_TRUE(enabled[1]);
  EXPECT_TRUE(wizard.log.contains(QStringLiteral("help 105")));
}

TEST_F(PropSheetTest, GermanPagesTitleAndButtons) {
  CLangId::Set(1031);
  CProbeWizard wizard;
  QStringList seen;
  CModalScript script;
  script.Then(QStringLiteral("L10nPropSheet"), [&](QWidget* sheet) {
    auto* s = static_cast<CL10NPropSheet*>(sheet);
    seen << sheet->windowTitle() << testing::ControlText(sheet, IDC_PAGE_TITLE) << s->Button(ID_WIZBACK)->text()
         << s->Button(ID_WIZNEXT)->text() << s->Button(ID_WIZFINISH)->text() << s->Button(ID_SHEET_CANCEL)->text();
    testing::PressButton(sheet, ID_WIZNEXT);
    seen << testing::ControlText(sheet, IDC_PAGE_TITLE) << testing::ControlText(sheet, IDC_DESTINATION_PCFAX);
    testing::PressButton(sheet, ID_SHEET_CANCEL);
  });
  script.Run([&] { return wizard.DoModal(); });
  EXPECT_EQ(seen, (QStringList{QStringLiteral("Import-Assistent"), QStringLiteral("Zu importierende Datei auswählen"),
                               QStringLiteral("< &Zurück"), QStringLiteral("&Weiter >"),
                               QStringLiteral("Fertig stellen"), QStringLiteral("Abbrechen"),
                               QStringLiteral("Ziel auswählen"), QStringLiteral("&PC-Fax-Adressbuch")}));
}

TEST_F(PropSheetTest, PagesTakeTheSheetsFont) {
  CProbeWizard wizard;
  const QFont big(QString::fromLatin1(kDialogFontFamily), 12);
  wizard.SetSheetFont(big);
  QRect browse;
  QFont pageFont;
  CModalScript script;
  script.Then(QStringLiteral("L10nPropSheet"), [&](QWidget* sheet) {
    browse = testing::FindControl(sheet, IDC_BROWSE)->geometry();
    pageFont = static_cast<CL10NPropSheet*>(sheet)->GetPage(0)->font();
    testing::PressButton(sheet, ID_SHEET_CANCEL);
  });
  script.Run([&] { return wizard.DoModal(); });
  EXPECT_EQ(pageFont.pointSize(), 12);
  EXPECT_EQ(browse, CDialogUnits(big).ToPixels(256, 145, 54, 14));
}

TEST_F(PropSheetTest, APageWithoutTemplateRaisesTheResourceException) {
  CL10NPropSheet sheet;
  QStringList log;
  CProbePage missing(4711, &log);
  sheet.AddPage(&missing);
  try {
    sheet.DoModal();
    FAIL() << "no exception";
  } catch (const CResourceException& e) {
    EXPECT_EQ(e.TemplateId(), 4711);
  }
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(PropSheetTest, NoPageAcceptingActivationShowsNothing) {
  CProbeWizard wizard;
  wizard.p104.refuse = wizard.p105.refuse = wizard.p107.refuse = wizard.p109.refuse = true;
  CModalScript script;
  script.SetTimeoutMs(50);
  EXPECT_EQ(script.Run([&] { return wizard.DoModal(); }), -1);
  EXPECT_TRUE(script.Seen().isEmpty());
}

}  // namespace
}  // namespace trellis
