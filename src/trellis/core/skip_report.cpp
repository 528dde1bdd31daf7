#include "trellis/core/skip_report.h"

#include <algorithm>

#include "trellis/core/field_rules.h"

namespace trellis {
namespace {

thread_local IImportListener* t_active = nullptr;

// How the command has always shown an entry left out.
std::u16string Example(const CSkippedView& entry) {
  if (entry.bRow) {
    std::u16string text = u"row ";
    for (char c : std::to_string(entry.position)) text += static_cast<char16_t>(c);
    return text.append(u": ").append(entry.name).append(u", ").append(entry.value);
  }
  if (entry.reason == TRELLIS_REASON_LIST_IN_ITSELF) return u"(list)";
  return entry.name.empty() ? std::u16string(u"(no name)") : std::u16string(entry.name);
}

}  // namespace

void CSkipReport::Skipped(const CSkippedView& entry) {
  const char* text = ReasonTextUtf8(entry.reason);
  const std::string reason = text != nullptr ? text : "unknown reason";
  for (Reason& r : m_reasons) {
    if (r.text == reason) {
      ++r.count;
      return;
    }
  }
  m_reasons.push_back({reason, 1, Example(entry)});
}

uint32_t CSkipReport::Total() const {
  uint32_t total = 0;
  for (const Reason& r : m_reasons) total += r.count;
  return total;
}

CSkipList::CSkipList() = default;
CSkipList::~CSkipList() = default;

void CSkipList::Restart() {
  m_nMet = 0;
  m_nCounted = 0;
  m_stored.clear();
  m_items.Clear();
  m_last.Clear();
}

void CSkipList::Skipped(const CSkippedView& entry) {
  if (m_bCountOnly) {
    ++m_nCounted;
  } else {
    m_items.Add(entry);
  }
}

void CSkipList::SkippedLast(const CSkippedView& entry) {
  if (m_bCountOnly) {
    ++m_nCounted;
  } else {
    m_last.Add(entry);
  }
}

CSkippedView CSkipList::At(size_t i) const {
  return i < m_items.Count() ? m_items.At(i) : m_last.At(i - m_items.Count());
}

void CSkipList::ForEach(const std::function<void(const CSkippedView&)>& visit) const {
  m_items.ForEach(visit);
  m_last.ForEach(visit);
}

CSkipReportScope::CSkipReportScope(IImportListener& listener) : m_pPrevious(t_active) { t_active = &listener; }

CSkipReportScope::~CSkipReportScope() { t_active = m_pPrevious; }

IImportListener* ActiveImportListener() { return t_active; }

void RestartSkipReport() {
  if (t_active != nullptr) t_active->Restart();
}

void NoteMet() {
  if (t_active != nullptr) t_active->Met();
}

void NoteStored(int64_t position) {
  if (t_active != nullptr) t_active->Stored(position);
}

void NoteSkipped(const CSkippedView& entry) {
  if (t_active != nullptr) t_active->Skipped(entry);
}

void NoteSkippedLast(const CSkippedView& entry) {
  if (t_active != nullptr) t_active->SkippedLast(entry);
}

CSkipNotes::CSkipNotes() : m_pListener(t_active), m_bTexts(t_active != nullptr && t_active->WantsTexts()) {}

bool SkipTextsAreNoted() { return t_active != nullptr && t_active->WantsTexts(); }

bool SkipsAreNoted() { return t_active != nullptr; }

}  // namespace trellis
