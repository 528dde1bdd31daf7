#include "testing/modal_driver.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "testing/qt_test_support.h"
#include "trellis/l10n/cl10n_dialog.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/message_box.h"

namespace trellis {
namespace {

using testing::CModalScript;

TEST(ModalDriverTest, ADialogNobodyExpectsIsClosedSoTheTestGoesOn) {
  CLangId::Set(1033);
  CModalScript script;
  script.SetTimeoutMs(50);
  EXPECT_EQ(script.Run([] { return L10nMessageBox(IDS_OVERWRITE_FILE, MB_OKCANCEL); }), IDCANCEL);
  EXPECT_EQ(script.Unexpected(), QStringList{QString::fromLatin1(kMessageBoxObjectName)});

  // A dialog other than the one the next step waits for is closed as well,
  // and the step stays pending.
  CModalScript wrong;
  wrong.SetTimeoutMs(50);
  wrong.Then(IDD_SELECT_RECORDS, [](QWidget*) {});
  CL10NDialog dialog(103);
  EXPECT_EQ(wrong.Run([&] { return dialog.DoModal(); }), IDCANCEL);
  EXPECT_FALSE(wrong.Finished());
  EXPECT_EQ(wrong.Unexpected(), QStringList{QStringLiteral("103")});
}

TEST(ModalDriverTest, StepsAnswerNestedDialogsInOrder) {
  CLangId::Set(1033);
  CModalScript script;
  int inner = 0;
  script.Then(IDD_PROGRESS, [&inner](QWidget* d) {
    // A message box opened from inside the dialog is the next step's.
    inner = L10nMessageBox(IDS_OVERWRITE_DEVICE, MB_OKCANCEL);
    testing::PressButton(d, IDCANCEL);
  });
  script.ThenAnswerMessageBox(IDOK);
  CL10NDialog dialog(101);
  EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), IDCANCEL);
  EXPECT_EQ(inner, IDOK);
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(script.Seen(), (QStringList{QStringLiteral("101"), QString::fromLatin1(kMessageBoxObjectName)}));
}

TEST(ModalDriverTest, FieldsAndButtonsByIdentifier) {
  CLangId::Set(1033);
  bool results[5] = {};
  CModalScript script;
  script.Then(IDD_SELECT_RECORDS, [&](QWidget* d) {
    results[0] = !testing::SetControlText(d, 4711, QStringLiteral("x"));  // no such control
    results[1] = !testing::SetChecked(d, IDC_ADD_RECORDS, true);          // not checkable
    results[2] = !testing::SelectRow(d, IDC_AVAILABLE_LIST, 0);           // empty list
    testing::FindControl(d, IDC_ADD_RECORDS)->setEnabled(false);
    results[3] = !testing::PressButton(d, IDC_ADD_RECORDS);  // disabled
    results[4] = testing::PressButton(d, IDOK);
  });
  CL10NDialog dialog(110);
  EXPECT_EQ(script.Run([&] { return dialog.DoModal(); }), IDOK);
  for (bool ok : results) EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace trellis
