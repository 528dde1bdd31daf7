#include "trellis/device/job_frame.h"

#include <chrono>

#include "platform/clock.h"
#include "trellis/core/dump_log.h"

namespace trellis {
namespace {

// A busy device in the no-cancel phase is asked again this often.
constexpr auto kRetryInterval = std::chrono::milliseconds(200);

bool IsBusyResult(uint32_t result) {
  return result == kDeviceBusy || result == kDriverInUse || result == kDriverInUseStill;
}

}  // namespace

std::optional<uint16_t> PasswordValue(std::u16string_view text) {
  if (text.empty()) return std::nullopt;
  uint32_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - u'0');
    // A number the 16-bit field cannot carry would reach the device cut
    // down to some other password; it is no password at all.
    if (value > 0xFFFF) return std::nullopt;
  }
  return static_cast<uint16_t>(value);
}

std::unique_ptr<CDevCtrl> CDeviceJob::MakeDevice() const {
  return m_makeDevice ? m_makeDevice() : std::make_unique<CDevCtrl>();
}

CRetryDecision NeedToRetry(uint32_t result, const CJobProgress& progress) {
  if (result == 0) {
    if (progress.CancelRequested()) {
      g_DumpLog.Info(LOG_DEV, "  NeedToRetry: Cancel(Success)\n");
      return {CRetryDecision::kStop, ABIF_E_CANCELED};
    }
    return {CRetryDecision::kGoOn, 0};
  }
  if (!IsBusyResult(result)) {
    g_DumpLog.Info(LOG_DEV, "  NeedToRetry: Error\n");
    return {CRetryDecision::kStop, result};
  }
  if (progress.CancelRequested()) {
    g_DumpLog.Info(LOG_DEV, "  NeedToRetry: Cancel(Busy)\n");
    return {CRetryDecision::kStop, ABIF_E_CANCELED};
  }
  if (progress.InNoCancelPhase()) {
    g_DumpLog.Info(LOG_DEV, "  NeedToRetry: Retry\n");
    return {CRetryDecision::kRetry, result};
  }
  g_DumpLog.Info(LOG_DEV, "  NeedToRetry: Error(busy)\n");
  return {CRetryDecision::kStop, result == kDeviceBusy ? ABIF_E_DEVICE_BUSY : ABIF_E_PORT_BUSY};
}

CJobFrame::CJobFrame(CJobProgress& progress, CDeviceJob& job, const char* name, uint32_t statusString, int steps)
    : m_progress(progress), m_job(job), m_name(name), m_nSteps(steps) {
  g_DumpLog.Info(LOG_DEV, "  %s: Start\n", name);
  m_progress.SetStatus(statusString);
  m_progress.SetRange(steps);
}

void CJobFrame::Step() { m_progress.SetPos(++m_nStep); }

void CJobFrame::Finish() {
  m_nStep = m_nSteps;
  m_progress.SetPos(m_nStep);
}

uint32_t CJobFrame::WithRetry(const std::function<uint32_t()>& call) {
  for (;;) {
    const CRetryDecision decision = NeedToRetry(call(), m_progress);
    if (decision.action == CRetryDecision::kGoOn) return 0;
    if (decision.action == CRetryDecision::kStop) return decision.result;
    platform::SleepFor(kRetryInterval);
  }
}

uint32_t CJobFrame::ChangeWithRetry(const std::function<uint32_t()>& call) {
  return WithRetry([&] {
    const uint32_t result = call();
    // The device has taken the change: stopping now would leave it half
    // updated, so the cancel request is dropped before the decision.
    if (result == 0) m_progress.EnterNoCancel();
    return result;
  });
}

uint32_t CJobFrame::End(uint32_t result, uint32_t success) {
  m_job.m_dwResult = result;
  g_DumpLog.Result(result == success, LOG_DEV, "  %s: End(0x%x)\n", m_name, result);
  return result;
}

}  // namespace trellis
