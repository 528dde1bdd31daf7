#include "trellis/device/cprogress_dlg.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <chrono>
#include <future>

#include "trellis/core/dump_log.h"
#include "trellis/device/progress_texts.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/message_box.h"
#include "trellis/l10n/string_table.h"

namespace trellis {
namespace {

constexpr int kUpdateIntervalMs = 1000;
constexpr int kCancelDelayMs = 500;

uint64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

CProgressDlg::CProgressDlg(JobFunction job, bool visible)
    : CL10NDialog(IDD_PROGRESS), m_job(std::move(job)), m_clock(&SteadyMilliseconds), m_bVisible(visible) {
  m_updateTimer.setInterval(kUpdateIntervalMs);
  connect(&m_updateTimer, &QTimer::timeout, this, &CProgressDlg::OnUpdateTimer);
  m_cancelDelayTimer.setInterval(kCancelDelayMs);
  m_cancelDelayTimer.setSingleShot(true);
  connect(&m_cancelDelayTimer, &QTimer::timeout, this, &CProgressDlg::OnCancelDelayTimer);
  // The calls themselves travel in m_queue under its mutex; the signal only
  // wakes the dialog's thread, so no object of ours crosses inside Qt.
  connect(this, &CProgressDlg::Posted, this, &CProgressDlg::Drain, Qt::QueuedConnection);
}

CProgressDlg::~CProgressDlg() {
  // The dialog never closes before its worker has ended; this only guards
  // a run that was torn down some other way.
  if (m_pThread && m_pThread->joinable()) m_pThread->join();
  StopTimers();
  RestoreCursor();
}

bool CProgressDlg::OnInitDialog() {
  if (!CL10NDialog::OnInitDialog()) return false;
  if (m_bRunUpdateTimer) m_updateTimer.start();
  QWidget* cancel = GetDlgItem(IDCANCEL);
  if (m_bDelayCancel) {
    m_cancelDelayTimer.start();
    if (cancel) cancel->setEnabled(false);
  }
  if (!m_bCancelAllowed && cancel) {
    cancel->setVisible(false);
    cancel->setEnabled(false);
  }
  if (!m_bVisible) {
    // The modal run goes on as usual, only nothing reaches the screen.
    setAttribute(Qt::WA_DontShowOnScreen, true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_bWaitCursor = true;
  }
  m_nLanguage = CLangId::Get();

  // The first pass of the modal loop marks it running; the worker waits for
  // it before it reports that it is done, so a job that ends at once still
  // finds a dialog that processes its messages.
  QTimer::singleShot(0, this, [this] {
    {
      platform::CMutexLock lock(m_loopMutex);
      m_bLoopRunning = true;
    }
    m_loopStarted.NotifyAll();
  });
  m_bWorkerStarted = true;
  m_pThread = std::make_unique<std::thread>(&CProgressDlg::ThreadFunc, this);
  return true;
}

void CProgressDlg::ThreadFunc() {
  g_DumpLog.Info(LOG_DEV, "CProgressDlg::ThreadFunc: Start\n");
  CLangId::Set(m_nLanguage);
  try {
    m_job(*this);
  } catch (...) {
    // Jobs report their failures as results; nothing may end this thread
    // before it has told the dialog that it is done.
  }
  {
    platform::CMutexLock lock(m_loopMutex);
    while (!m_bLoopRunning) m_loopStarted.Wait(lock);
  }
  Post([this] { OnThreadDone(); });
  g_DumpLog.Info(LOG_DEV, "CProgressDlg::ThreadFunc: End\n");
}

void CProgressDlg::Post(std::function<void()> fn) {
  {
    platform::CMutexLock lock(m_queueMutex);
    m_queue.push_back(std::move(fn));
  }
  emit Posted();
}

void CProgressDlg::Drain() {
  std::vector<std::function<void()>> calls;
  {
    platform::CMutexLock lock(m_queueMutex);
    calls.swap(m_queue);
  }
  for (auto& call : calls) call();
}

void CProgressDlg::OnThreadDone() {
  g_DumpLog.Info(LOG_DEV, "CProgressDlg::OnThreadDone: Start\n");
  if (m_pThread) {
    m_pThread->join();
    m_pThread.reset();
  }
  StopTimers();
  RestoreCursor();
  EndDialog(CancelRequested() ? IDCANCEL : IDOK);
  g_DumpLog.Info(LOG_DEV, "CProgressDlg::OnThreadDone: End\n");
}

// ---- worker side -------------------------------------------------------------

void CProgressDlg::SetStatus(uint32_t stringId) {
  // The worker runs in the caller's language, so the text is loaded here.
  const QString text = QString::fromStdU16String(LoadL10nString(stringId));
  Post([this, text] { SetText(IDC_PROGRESS_STATUS, text); });
}

void CProgressDlg::SetRange(int high) {
  const uint64_t now = m_clock();
  Post([this, high, now] {
    m_nLower = 0;
    m_nUpper = high;
    m_dwStartTime = now;
    if (auto* bar = Item<QProgressBar>(IDC_PROGRESS_BAR)) bar->setRange(0, high);
  });
}

void CProgressDlg::SetPos(int pos) {
  const uint64_t now = m_clock();
  Post([this, pos, now] {
    m_nPos = pos;
    RefreshTexts(now);
    if (auto* bar = Item<QProgressBar>(IDC_PROGRESS_BAR)) bar->setValue(pos);
  });
}

void CProgressDlg::EnterNoCancel() {
  m_bNoCancel.store(true);
  m_bCancel.store(false);
  Post([this] {
    if (QWidget* cancel = GetDlgItem(IDCANCEL)) cancel->setEnabled(false);
    m_cancelDelayTimer.stop();
  });
}

bool CProgressDlg::CancelRequested() const {
  // A request that slipped in after the no-cancel phase began is void.
  return m_bCancel.load() && !m_bNoCancel.load();
}

bool CProgressDlg::InNoCancelPhase() const { return m_bNoCancel.load(); }

bool CProgressDlg::ConfirmOverwrite() {
  // Windows belong to the dialog's thread: the question is asked there while
  // the worker waits for the answer.
  std::promise<bool> answer;
  std::future<bool> result = answer.get_future();
  Post([&answer] { answer.set_value(L10nMessageBox(IDS_OVERWRITE_DEVICE, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK); });
  return result.get();
}

// ---- dialog side -------------------------------------------------------------

void CProgressDlg::OnCancel() {
  // Escape and the close box count as the Cancel button, and only while it
  // can be pressed.
  QWidget* cancel = GetDlgItem(IDCANCEL);
  if (!cancel || !cancel->isEnabled() || !m_bCancelAllowed || m_bNoCancel.load()) return;
  m_bCancel.store(true);
  SetText(IDC_PROGRESS_STATUS, QString::fromStdU16String(LoadL10nString(IDS_STATUS_CANCELING)));
  cancel->setEnabled(false);
}

void CProgressDlg::RefreshTexts(uint64_t now) {
  bool changed = false;
  auto put = [&](int id, const QString& text) {
    auto* label = Item<QLabel>(id);
    if (label && label->text() != text) {
      label->setText(text);
      changed = true;
    }
  };
  if (m_bShowPercentage) {
    const int percent = ProgressPercent(m_nLower, m_nUpper, m_nPos);
    put(IDC_PROGRESS_PERCENT, QString::fromStdU16String(FormatL10n(LoadL10nString(IDS_PERCENT), {percent})));
  }
  if (m_bShowEstimate) {
    const uint64_t elapsed = now >= m_dwStartTime ? now - m_dwStartTime : 0;
    if (const auto seconds = RemainingSeconds(m_nLower, m_nUpper, m_nPos, elapsed)) {
      put(IDC_PROGRESS_REMAINING,
          QString::fromStdU16String(FormatL10n(LoadL10nString(IDS_REMAINING_TIME), {*seconds})));
    }
  }
  // The next timed refresh comes a full second after this one.
  if (changed && m_updateTimer.isActive()) m_updateTimer.start();
}

void CProgressDlg::OnUpdateTimer() { RefreshTexts(m_clock()); }

void CProgressDlg::OnCancelDelayTimer() {
  m_cancelDelayTimer.stop();
  if (QWidget* cancel = GetDlgItem(IDCANCEL)) {
    if (m_bCancelAllowed && !m_bCancel.load() && !m_bNoCancel.load()) cancel->setEnabled(true);
  }
}

void CProgressDlg::StopTimers() {
  m_updateTimer.stop();
  m_cancelDelayTimer.stop();
}

void CProgressDlg::RestoreCursor() {
  if (!m_bWaitCursor) return;
  m_bWaitCursor = false;
  QApplication::restoreOverrideCursor();
}

void CProgressDlg::SetText(int id, const QString& text) {
  if (auto* label = Item<QLabel>(id)) label->setText(text);
}

}  // namespace trellis
