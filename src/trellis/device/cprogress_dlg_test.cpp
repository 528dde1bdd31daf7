// The progress dialog around a job: its texts, its Cancel button, the end
// of the modal run, hidden mode, and the question asked for the worker.
#include "trellis/device/cprogress_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "trellis/device/device_jobs_test_support.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {

using trellis::testing::ControlText;
using trellis::testing::FindControl;
using trellis::testing::PressButton;

// Runs calls from the worker on the dialog's thread and waits for them. The
// calls travel under a mutex that ThreadSanitizer sees; Qt only carries the
// wake-up, allocated and freed inside Qt.
class CGuiCalls : public QObject {
  Q_OBJECT

 public:
  void Run(const std::function<void()>& fn) {
    std::promise<void> done;
    {
      std::lock_guard lock(m_mutex);
      m_calls.push_back([&] {
        fn();
        done.set_value();
      });
    }
    QMetaObject::invokeMethod(this, "Drain", Qt::QueuedConnection);
    done.get_future().wait();
  }
  Q_INVOKABLE void Drain() {
    std::vector<std::function<void()>> calls;
    {
      std::lock_guard lock(m_mutex);
      calls.swap(m_calls);
    }
    for (auto& call : calls) call();
  }

 private:
  std::mutex m_mutex;
  std::vector<std::function<void()>> m_calls;
};

CGuiCalls* g_gui = nullptr;

template <typename F>
void OnGui(F fn) {
  g_gui->Run(fn);
}

bool CancelEnabled(QWidget* dlg) {
  bool enabled = false;
  OnGui([&] { enabled = FindControl(dlg, IDCANCEL)->isEnabled(); });
  return enabled;
}

// Waits on the worker until the delay has passed and Cancel can be pressed.
bool WaitForCancelEnabled(QWidget* dlg) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    if (CancelEnabled(dlg)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

using testing::English;

class ProgressDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    trellis::testing::TestApplication();
    CLangId::Set(1033);
    g_gui = &m_gui;
  }
  void TearDown() override { g_gui = nullptr; }
  CGuiCalls m_gui;
  trellis::testing::CSimulatedDevice m_log;  // captures the log
};

TEST_F(ProgressDlgTest, ShowsPercentageAndEstimateOfTheJobAtEachStep) {
  std::atomic<uint64_t> now{100000};
  struct Seen {
    QString status, percent, remaining;
    int bar = -1, barMax = -1;
  } atStart, atThree, atTwelve;
  CProgressDlg* dlg = nullptr;
  auto look = [&](Seen& seen) {
    OnGui([&] {
      seen.status = ControlText(dlg, IDC_PROGRESS_STATUS);
      seen.percent = ControlText(dlg, IDC_PROGRESS_PERCENT);
      seen.remaining = ControlText(dlg, IDC_PROGRESS_REMAINING);
      auto* bar = qobject_cast<QProgressBar*>(FindControl(dlg, IDC_PROGRESS_BAR));
      seen.bar = bar->value();
      seen.barMax = bar->maximum();
    });
  };
  CProgressDlg progress(
      [&](CJobProgress& p) {
        p.SetStatus(7);
        p.SetRange(12);  // the clock starts here
        p.SetPos(0);
        look(atStart);
        now += 6000;
        p.SetPos(3);
        look(atThree);
        now += 3000;
        p.SetPos(12);
        look(atTwelve);
      },
      true);
  dlg = &progress;
  progress.SetClock([&] { return now.load(); });
  EXPECT_EQ(progress.DoModal(), IDOK);

  EXPECT_EQ(atStart.status, English(7));
  EXPECT_EQ(atStart.percent, "0%");
  EXPECT_EQ(atStart.remaining, "");  // no estimate before the first step
  EXPECT_EQ(atStart.barMax, 12);
  EXPECT_EQ(atThree.percent, "25%");
  // (12 - 3) steps x 6000 ms / 3 steps = 18000 ms.
  EXPECT_EQ(atThree.remaining, "Estimated time to complete: 18 seconds");
  EXPECT_EQ(atThree.bar, 3);
  EXPECT_EQ(atTwelve.percent, "100%");
  EXPECT_EQ(atTwelve.remaining, "Estimated time to complete: 0 seconds");
  EXPECT_EQ(atTwelve.bar, 12);
}

TEST_F(ProgressDlgTest, TextsFollowTheCallersLanguageOnTheWorker) {
  CLangId::Set(1031);
  QString status;
  CProgressDlg* dlg = nullptr;
  CProgressDlg progress(
      [&](CJobProgress& p) {
        p.SetStatus(8);
        OnGui([&] { status = ControlText(dlg, IDC_PROGRESS_STATUS); });
      },
      true);
  dlg = &progress;
  EXPECT_EQ(progress.DoModal(), IDOK);
  EXPECT_EQ(progress.windowTitle(), "Bitte warten...");
  EXPECT_EQ(status, QString::fromStdU16String(LoadL10nString(CResourceCatalog::Library(), 8, 1031)));
  EXPECT_NE(status, English(8));
}

TEST_F(ProgressDlgTest, CancelIsEnabledAfterTheDelayAndEndsTheDialogOnlyWithTheJob) {
  CProgressDlg* dlg = nullptr;
  bool enabledAtStart = true, delayRunning = false, pressed = false, enabledAfterPress = true;
  bool seenByWorker = false, secondPress = true;
  QString status;
  CProgressDlg progress(
      [&](CJobProgress& p) {
        enabledAtStart = CancelEnabled(dlg);
        OnGui([&] { delayRunning = dlg->CancelDelayRunning(); });
        if (!WaitForCancelEnabled(dlg)) return;
        OnGui([&] {
          pressed = PressButton(dlg, IDCANCEL);
          status = ControlText(dlg, IDC_PROGRESS_STATUS);
          enabledAfterPress = FindControl(dlg, IDCANCEL)->isEnabled();
          secondPress = PressButton(dlg, IDCANCEL);
        });
        // The dialog stays open: the job decides when to stop.
        seenByWorker = p.CancelRequested();
      },
      true);
  dlg = &progress;
  EXPECT_EQ(progress.DoModal(), IDCANCEL);
  EXPECT_FALSE(enabledAtStart);
  EXPECT_TRUE(delayRunning);
  EXPECT_TRUE(pressed);
  EXPECT_EQ(status, "Canceling...");
  EXPECT_FALSE(enabledAfterPress);
  EXPECT_FALSE(secondPress);
  EXPECT_TRUE(seenByWorker);
  EXPECT_FALSE(progress.UpdateTimerRunning());
}

TEST_F(ProgressDlgTest, NoCancelPhaseDisablesCancelAndForgetsAnEarlierRequest) {
  CProgressDlg* dlg = nullptr;
  bool requestedBefore = false, requestedAfter = true, enabledAfter = true, delayAfter = true, escape = true;
  CProgressDlg progress(
      [&](CJobProgress& p) {
        if (!WaitForCancelEnabled(dlg)) return;
        OnGui([&] { PressButton(dlg, IDCANCEL); });
        requestedBefore = p.CancelRequested();
        p.EnterNoCancel();
        requestedAfter = p.CancelRequested();
        OnGui([&] {
          enabledAfter = FindControl(dlg, IDCANCEL)->isEnabled();
          delayAfter = dlg->CancelDelayRunning();
          static_cast<QDialog*>(dlg)->reject();  // Escape or the close box
        });
        escape = p.CancelRequested();
      },
      true);
  dlg = &progress;
  EXPECT_EQ(progress.DoModal(), IDOK);
  EXPECT_TRUE(requestedBefore);
  EXPECT_FALSE(requestedAfter);
  EXPECT_FALSE(enabledAfter);
  EXPECT_FALSE(delayAfter);
  EXPECT_FALSE(escape);
  EXPECT_TRUE(progress.InNoCancelPhase());
}

TEST_F(ProgressDlgTest, EnteringTheNoCancelPhaseDuringTheDelayKeepsCancelDisabled) {
  CProgressDlg* dlg = nullptr;
  bool enabled = true;
  CProgressDlg progress(
      [&](CJobProgress& p) {
        p.EnterNoCancel();
        std::this_thread::sleep_for(std::chrono::milliseconds(700));  // past the delay
        enabled = CancelEnabled(dlg);
      },
      true);
  dlg = &progress;
  EXPECT_EQ(progress.DoModal(), IDOK);
  EXPECT_FALSE(enabled);
}

TEST_F(ProgressDlgTest, WithoutCancelTheButtonIsHidden) {
  CProgressDlg* dlg = nullptr;
  bool visible = true;
  CProgressDlg progress([&](CJobProgress&) { OnGui([&] { visible = FindControl(dlg, IDCANCEL)->isVisible(); }); },
                        true);
  dlg = &progress;
  progress.m_bCancelAllowed = false;
  progress.m_bDelayCancel = false;
  EXPECT_EQ(progress.DoModal(), IDOK);
  EXPECT_FALSE(visible);
}

TEST_F(ProgressDlgTest, JobThatEndsBeforeTheLoopRunsStillEndsTheDialog) {
  std::atomic<bool> ran{false};
  CProgressDlg progress([&](CJobProgress&) { ran = true; }, true);
  EXPECT_EQ(progress.DoModal(), IDOK);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(progress.WorkerStarted());
  const auto lines = m_log.LogLines();
  auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_LT(at("CProgressDlg::ThreadFunc: Start"), at("CProgressDlg::OnThreadDone: Start"));
  EXPECT_LT(at("CProgressDlg::ThreadFunc: End"), at("CProgressDlg::OnThreadDone: End"));
  EXPECT_EQ(lines.back(), "CProgressDlg::OnThreadDone: End");
}

TEST_F(ProgressDlgTest, HiddenDialogNeverAppearsAndShowsTheWaitCursor) {
  CProgressDlg* dlg = nullptr;
  bool exposed = true, waitCursor = false;
  CProgressDlg progress(
      [&](CJobProgress& p) {
        p.SetStatus(7);
        p.SetRange(2);
        p.SetPos(1);
        OnGui([&] {
          exposed = dlg->windowHandle() != nullptr && dlg->windowHandle()->isExposed();
          waitCursor = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
      },
      false);
  dlg = &progress;
  EXPECT_EQ(progress.DoModal(), IDOK);
  EXPECT_FALSE(exposed);
  EXPECT_TRUE(waitCursor);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ProgressDlgTest, OverwriteQuestionIsAskedOnTheDialogsThread) {
  for (int button : {IDOK, IDCANCEL}) {
    SCOPED_TRACE(button);
    bool answer = button != IDOK;
    CProgressDlg progress([&](CJobProgress& p) { answer = p.ConfirmOverwrite(); }, true);
    trellis::testing::CModalScript script;
    script.ThenAnswerMessageBox(button);
    EXPECT_EQ(script.Run([&] { return progress.DoModal(); }), IDOK);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(answer, button == IDOK);
    ASSERT_EQ(script.MessageTexts().size(), 1);
    EXPECT_EQ(script.MessageTexts()[0], English(4));
  }
}

}  // namespace
}  // namespace trellis

#include "cprogress_dlg_test.moc"
