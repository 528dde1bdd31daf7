/*
 * Counts the entries the readers leave out, one count per reason, and hands each event on to the
 * next listener if there is one. Both kinds of skip go through Count, so the total is the sum of
 * the counts per reason. A restart empties the tally before a new reading. LeftOutLine turns the
 * result into one localized line.
 */
#include "trellis/import/left_out_tally.h"

#include "trellis/l10n/l10n_format.h"
#include "trellis/l10n/resource_ids.h"
#include "trellis/l10n/string_table.h"

namespace trellis {

void CLeftOutTally::Restart() {
  m_nTotal = 0;
  m_reasons.clear();
  if (m_pNext != nullptr) m_pNext->Restart();
}

void CLeftOutTally::Met() {
  if (m_pNext != nullptr) m_pNext->Met();
}

void CLeftOutTally::Stored(int64_t position) {
  if (m_pNext != nullptr) m_pNext->Stored(position);
}

void CLeftOutTally::Count(uint32_t reason) {
  ++m_nTotal;
  for (auto& [known, count] : m_reasons) {
    if (known == reason) {
      ++count;
      return;
    }
  }
  m_reasons.emplace_back(reason, 1);
}

void CLeftOutTally::Skipped(const CSkippedView& entry) {
  Count(entry.reason);
  if (m_pNext != nullptr) m_pNext->Skipped(entry);
}

void CLeftOutTally::SkippedLast(const CSkippedView& entry) {
  Count(entry.reason);
  if (m_pNext != nullptr) m_pNext->SkippedLast(entry);
}

std::u16string LeftOutLine(const CLeftOutTally& tally, bool rows) {
  if (tally.Total() == 0) return {};
  const std::u16string separator = LoadL10nString(IDS_LEFT_OUT_SEPARATOR);
  std::u16string reasons;
  for (const auto& [reason, count] : tally.Reasons()) {
    // A code outside 1 to kLeftOutReasons takes the general text. Two different such codes still
    // give two parts of the line, since Count keeps them apart.
    const uint32_t id = reason >= 1 && reason <= static_cast<uint32_t>(kLeftOutReasons)
                            ? IDS_LEFT_OUT_REASON_FIRST + reason
                            : static_cast<uint32_t>(IDS_LEFT_OUT_OTHER);
    if (!reasons.empty()) reasons += separator;
    reasons += FormatL10n(LoadL10nString(IDS_LEFT_OUT_REASON), {count, LoadL10nString(id)});
  }
  return FormatL10n(LoadL10nString(rows ? IDS_ROWS_LEFT_OUT : IDS_CONTACTS_LEFT_OUT), {tally.Total(), reasons});
}

}  // namespace trellis
