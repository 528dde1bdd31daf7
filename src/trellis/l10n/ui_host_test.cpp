#include "trellis/l10n/ui_host.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <thread>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "trellis/l10n/cl10n_dialog.h"
#include "trellis/l10n/cl10n_prop_sheet.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/log_error_box.h"
#include "trellis/l10n/message_box.h"

namespace trellis {
namespace {

TEST(UiHostTest, TheHostsApplicationIsUsedAndAttendedWhateverItsPlatform) {
  ASSERT_NE(QCoreApplication::instance(), nullptr);
  EXPECT_TRUE(EnsureUiHost());
  EXPECT_FALSE(UnattendedUi());  // the tests' application runs offscreen, yet tests answer
}

TEST(UiHostTest, AThreadWithoutTheApplicationShowsNoWindowAndGetsNoAnswer) {
  bool usable = true;
  int question = 0;
  int information = 0;
  std::thread worker([&] {
    usable = EnsureUiHost();
    question = L10nMessageBox(IDS_OVERWRITE_FILE, MB_OKCANCEL);
    information = L10nMessageBox(IDS_FILE_NOT_FOUND, MB_OK);
  });
  worker.join();
  EXPECT_FALSE(usable);
  EXPECT_EQ(question, IDCANCEL);
  EXPECT_EQ(information, IDOK);
}

TEST(UiHostTest, LogErrorBoxOfAWorkerIsShownOnTheUiThread) {
  trellis::testing::CModalScript script;
  script.ThenAnswerMessageBox(IDOK);
  script.Run([&script] {
    std::thread worker([] { ShowLogErrorBox(); });
    worker.join();  // the worker never waits for the box
    for (int i = 0; i < 100 && !script.Finished(); ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return 0;
  });
  EXPECT_TRUE(script.Finished());
  ASSERT_EQ(script.MessageTexts().size(), 1);
  EXPECT_EQ(script.MessageTexts()[0], QStringLiteral("ERROR"));
}

// A dialog that ends by itself, as the progress of a job does.
class CSelfEndingDialog : public CL10NDialog {
 public:
  CSelfEndingDialog() : CL10NDialog(101) {}

 protected:
  bool NeedsAnswer() const override { return false; }
  bool OnInitDialog() override {
    CL10NDialog::OnInitDialog();
    QTimer::singleShot(10, this, [this] { EndDialog(IDOK); });
    return true;
  }
};

class CPagesWizard : public CL10NPropSheet {
 public:
  CPagesWizard() : m_page(104) { AddPage(&m_page); }
  CL10NPropPage m_page;
};

// Run in a child process that starts without an application object and
// without a display, as an unattended caller of the library does.
int UnattendedChild() {
  if (QCoreApplication::instance()) return 10;
  qunsetenv("DISPLAY");
  qunsetenv("WAYLAND_DISPLAY");
  qunsetenv("QT_QPA_PLATFORM");
  CLangId::Set(1031);
  if (L10nMessageBox(IDS_OVERWRITE_FILE, MB_OKCANCEL | MB_ICONQUESTION) != IDCANCEL) return 11;
  if (!UnattendedUi()) return 12;
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) return 13;
  if (L10nMessageBoxFormat(IDS_IMPORT_LIMIT, MB_OK, 0, {5}) != IDOK) return 14;
  ShowLogErrorBox();
  CL10NDialog passcode(103);
  if (passcode.DoModal() != IDCANCEL) return 15;
  CPagesWizard wizard;
  if (wizard.DoModal() != IDCANCEL) return 16;
  // A dialog that needs nobody still runs to its end.
  CSelfEndingDialog progress;
  if (progress.DoModal() != IDOK) return 17;
  return 0;
}

TEST(UiHostDeathTest, WithoutDisplayQuestionsEndCancelledAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  testing::ScopedEnv noHostApp(kNoHostApplicationVariable, "1");
  EXPECT_EXIT(std::_Exit(UnattendedChild()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace trellis
