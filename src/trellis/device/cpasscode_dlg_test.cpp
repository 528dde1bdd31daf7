#include "trellis/device/cpasscode_dlg.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "trellis/core/ctrellis_app.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {

using trellis::testing::ControlText;
using trellis::testing::FindControl;
using trellis::testing::PressButton;
using trellis::testing::SetControlText;

using testing::English;

class PasscodeDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trellis::testing::TestApplication();
    CLangId::Set(1033);
  }
  void TearDown() override {
    AfxGetApp().SetHelpFileName(kNoHelpFile);
    AfxGetApp().SetHelpOpener(nullptr);
  }
};

TEST_F(PasscodeDlgTest, OnlyFourDigitsAreAccepted) {
  CPasscodeDlg dlg(true);
  bool openAfterThree = false;
  QString typed;
  trellis::testing::CModalScript script;
  script
      .Then(IDD_PASSWORD,
            [&](QWidget* d) {
              SetControlText(d, IDC_PASSWORD, "12a34 5");  // letters and a fifth digit are refused
              typed = ControlText(d, IDC_PASSWORD);
              SetControlText(d, IDC_PASSWORD, "123");
              PressButton(d, IDOK);  // the message box below answers
              openAfterThree = d->isVisible();
              SetControlText(d, IDC_PASSWORD, "0042");
              PressButton(d, IDOK);
            })
      .ThenAnswerMessageBox(IDOK);
  EXPECT_EQ(script.Run([&] { return dlg.DoModal(); }), IDOK);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(typed, "1234");
  EXPECT_TRUE(openAfterThree);
  EXPECT_EQ(script.MessageTexts(), QStringList{English(52)});
  EXPECT_EQ(dlg.Password(), "0042");
}

TEST_F(PasscodeDlgTest, MessageNamesTheLockAndCancelLeavesWithoutPassword) {
  for (bool panel : {true, false}) {
    SCOPED_TRACE(panel);
    CPasscodeDlg dlg(panel);
    QString message, title;
    bool password = false;
    trellis::testing::CModalScript script;
    script.Then(IDD_PASSWORD, [&](QWidget* d) {
      message = ControlText(d, IDC_PASSWORD_MESSAGE);
      title = d->windowTitle();
      password = qobject_cast<QLineEdit*>(FindControl(d, IDC_PASSWORD))->echoMode() == QLineEdit::Password;
      SetControlText(d, IDC_PASSWORD, "1234");
      PressButton(d, IDCANCEL);
    });
    EXPECT_EQ(script.Run([&] { return dlg.DoModal(); }), IDCANCEL);
    EXPECT_EQ(message, English(panel ? 14 : 15));
    EXPECT_EQ(title, "Enter Password");
    EXPECT_TRUE(password);
  }
}

TEST_F(PasscodeDlgTest, HelpIsOfferedOnlyWithAHelpFile) {
  std::vector<HelpRequest> requests;
  AfxGetApp().SetHelpOpener([&](const HelpRequest& r) { requests.push_back(r); });
  for (const char16_t* file : {kNoHelpFile, u"/opt/quorin/help/ROSTER.CHM"}) {
    AfxGetApp().SetHelpFileName(file);
    CPasscodeDlg dlg(false);
    bool enabled = false, pressed = false;
    trellis::testing::CModalScript script;
    script.Then(IDD_PASSWORD, [&](QWidget* d) {
      enabled = FindControl(d, IDC_HELP_BUTTON)->isEnabled();
      pressed = PressButton(d, IDC_HELP_BUTTON);
      PressButton(d, IDCANCEL);
    });
    script.Run([&] { return dlg.DoModal(); });
    EXPECT_EQ(enabled, file != kNoHelpFile);
    EXPECT_EQ(pressed, file != kNoHelpFile);
  }
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].context, kPasscodeHelpContext);
  EXPECT_TRUE(requests[0].htmlHelp);
}

}  // namespace
}  // namespace trellis
