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

// Texts are kept in blocks of this many units (a longer text gets one of
// its own).
constexpr size_t kTextBlock = size_t{1} << 14;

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
  m_blocks.clear();
  m_nBlockSize = m_nFree = 0;
}

char16_t* CSkipList::Room(size_t units) {
  if (units > m_nFree) {
    const size_t size = std::max(units, kTextBlock);
    m_blocks.push_back(std::make_unique_for_overwrite<char16_t[]>(size));
    m_nFree = size;
    m_nBlockSize = size;
  }
  char16_t* p = m_blocks.back().get() + (m_nBlockSize - m_nFree);
  m_nFree -= units;
  return p;
}

CSkipList::CItem CSkipList::Keep(const CSkippedView& entry) {
  // Texts beyond 32 bits of units cannot come from one row or contact.
  const auto nameUnits = static_cast<uint32_t>(std::min<size_t>(entry.name.size(), UINT32_MAX - 1));
  const auto valueUnits = static_cast<uint32_t>(std::min<size_t>(entry.value.size(), UINT32_MAX - 1));
  char16_t* p = Room(size_t{nameUnits} + valueUnits + 2);
  std::copy_n(entry.name.data(), nameUnits, p);
  p[nameUnits] = 0;
  std::copy_n(entry.value.data(), valueUnits, p + nameUnits + 1);
  p[nameUnits + 1 + valueUnits] = 0;
  return {entry.position, entry.reason, entry.bRow, p, nameUnits, valueUnits};
}

void CSkipList::Skipped(const CSkippedView& entry) {
  if (m_bCountOnly) {
    ++m_nCounted;
  } else {
    m_items.Add(Keep(entry));
  }
}

void CSkipList::SkippedLast(const CSkippedView& entry) {
  if (m_bCountOnly) {
    ++m_nCounted;
  } else {
    m_last.Add(Keep(entry));
  }
}

CSkippedView CSkipList::At(size_t i) const {
  const CItem& item = i < m_items.Count() ? m_items[i] : m_last[i - m_items.Count()];
  return {item.reason, item.position, item.bRow, std::u16string_view(item.name, item.nameUnits),
          std::u16string_view(item.name + item.nameUnits + 1, item.valueUnits)};
}

CSkipReportScope::CSkipReportScope(IImportListener& listener) : m_pPrevious(t_active) { t_active = &listener; }

CSkipReportScope::~CSkipReportScope() { t_active = m_pPrevious; }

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

bool SkipTextsAreNoted() { return t_active != nullptr && t_active->WantsTexts(); }

bool SkipsAreNoted() { return t_active != nullptr; }

}  // namespace trellis
