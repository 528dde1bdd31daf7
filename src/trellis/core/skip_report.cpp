#include "trellis/core/skip_report.h"

namespace trellis {
namespace {

thread_local CSkipReport* t_active = nullptr;

}  // namespace

void CSkipReport::Add(const char* reason, const std::u16string& example) {
  for (Reason& r : m_reasons) {
    if (r.text == reason) {
      ++r.count;
      return;
    }
  }
  m_reasons.push_back({reason, 1, example});
}

uint32_t CSkipReport::Total() const {
  uint32_t total = 0;
  for (const Reason& r : m_reasons) total += r.count;
  return total;
}

CSkipReportScope::CSkipReportScope(CSkipReport& report) : m_pPrevious(t_active) { t_active = &report; }

CSkipReportScope::~CSkipReportScope() { t_active = m_pPrevious; }

void RestartSkipReport() {
  if (t_active != nullptr) t_active->Clear();
}

void NoteSkipped(const char* reason, const std::u16string& example) {
  if (t_active != nullptr) t_active->Add(reason, example);
}

bool SkipsAreNoted() { return t_active != nullptr; }

}  // namespace trellis
