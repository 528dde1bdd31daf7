// CProgressDlg: the modal dialog every device job runs under. It starts the
// job on a worker thread, shows its status, progress and an estimate of the
// time left, lets the user ask for cancellation while that is still safe and
// closes itself when the worker has finished.
#pragma once
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "platform/mutex.h"
#include "trellis/device/cjob_progress.h"
#include "trellis/l10n/cl10n_dialog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {

class CProgressDlg : public CL10NDialog, public CJobProgress {
  Q_OBJECT

 public:
  using JobFunction = std::function<void(CJobProgress& progress)>;
  // Milliseconds of a steady clock.
  using Clock = std::function<uint64_t()>;

  // `visible` false: the dialog never appears and the wait cursor shows
  // while the job runs.
  CProgressDlg(JobFunction job, bool visible);
  ~CProgressDlg() override;

  // DoModal returns IDOK when the worker finished without a cancel request,
  // IDCANCEL when one was made, -1 when the template is missing (the job
  // then never ran).

  // CJobProgress, for the worker: updates reach the dialog as queued calls.
  void SetStatus(uint32_t stringId) override;
  void SetRange(int high) override;
  void SetPos(int pos) override;
  void EnterNoCancel() override;
  bool CancelRequested() const override;
  bool InNoCancelPhase() const override;
  bool ConfirmOverwrite() override;

  // Set before DoModal. Both threads call the clock.
  void SetClock(Clock clock) { m_clock = std::move(clock); }
  bool m_bShowPercentage = true;
  bool m_bShowEstimate = true;
  bool m_bRunUpdateTimer = true;
  bool m_bCancelAllowed = true;
  bool m_bDelayCancel = true;

  bool WorkerStarted() const { return m_bWorkerStarted; }
  bool UpdateTimerRunning() const { return m_updateTimer.isActive(); }
  bool CancelDelayRunning() const { return m_cancelDelayTimer.isActive(); }

 signals:
  // The worker has queued calls for the dialog's thread.
  void Posted();

 protected:
  bool OnInitDialog() override;
  // Enter does not end the dialog: only the worker does.
  void OnOK() override {}
  void OnCancel() override;
  bool NeedsAnswer() const override { return false; }

 private:
  void ThreadFunc() EXCLUDES(m_loopMutex);
  // Runs `fn` on the dialog's thread, after everything posted before it.
  void Post(std::function<void()> fn) EXCLUDES(m_queueMutex);
  void Drain() EXCLUDES(m_queueMutex);
  void OnThreadDone();
  void RefreshTexts(uint64_t now);
  void OnUpdateTimer();
  void OnCancelDelayTimer();
  void StopTimers();
  void RestoreCursor();
  void SetText(int id, const QString& text);

  // Set before the worker starts and only read after: the thread's start
  // orders them for the worker.
  JobFunction m_job;
  Clock m_clock;
  const bool m_bVisible;
  uint16_t m_nLanguage = 0;

  // Dialog thread only.
  uint64_t m_dwStartTime = 0;
  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nPos = 0;
  bool m_bWaitCursor = false;
  bool m_bWorkerStarted = false;
  QTimer m_updateTimer;       // 1 s: refresh the texts
  QTimer m_cancelDelayTimer;  // 500 ms: enable Cancel

  // Shared with the worker without a lock, by design: the worker polls them
  // between steps and must never wait for the dialog. The dialog sets the
  // cancel request; the worker enters the no-cancel phase and then drops
  // the request. A request the dialog sets after that is void: a request
  // counts only while m_bNoCancel is clear (CancelRequested()), and
  // m_bNoCancel is never cleared.
  std::atomic<bool> m_bCancel{false};
  std::atomic<bool> m_bNoCancel{false};

  // Set by the first pass of the modal loop; the worker waits for it.
  platform::CMutex m_loopMutex;
  platform::CConditionVariable m_loopStarted;
  bool m_bLoopRunning GUARDED_BY(m_loopMutex) = false;

  // The worker's calls for the dialog's thread, in the order posted.
  platform::CMutex m_queueMutex;
  std::vector<std::function<void()>> m_queue GUARDED_BY(m_queueMutex);

  // Dialog thread only: started in OnInitDialog, joined when it is done.
  std::unique_ptr<std::thread> m_pThread;
};

}  // namespace trellis
