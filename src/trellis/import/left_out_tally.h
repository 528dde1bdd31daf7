// What the wizard's last reading of its source left out, for the
// confirmation page: how many rows or contacts, and how many for each
// reason. The tally listens to the readers on the wizard's thread and
// passes everything on to the listener that was active before it (the
// report of Trellis_RunImportWizard), so both tell the same.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "trellis/core/skip_report.h"

namespace trellis {

class CLeftOutTally : public IImportListener {
 public:
  // `next` (may be null) hears everything too.
  explicit CLeftOutTally(IImportListener* next) : m_pNext(next) {}

  void Restart() override;
  void Met() override;
  void Stored(int64_t position) override;
  using IImportListener::Skipped;
  void Skipped(const CSkippedView& entry) override;
  void SkippedLast(const CSkippedView& entry) override;
  // The tally needs no texts; the listener after it may.
  bool WantsTexts() const override { return m_pNext != nullptr && m_pNext->WantsTexts(); }

  uint32_t Total() const { return m_nTotal; }
  // Per reason, in the order they first came up.
  const std::vector<std::pair<uint32_t, uint32_t>>& Reasons() const { return m_reasons; }

 private:
  void Count(uint32_t reason);

  IImportListener* m_pNext;
  uint32_t m_nTotal = 0;
  std::vector<std::pair<uint32_t, uint32_t>> m_reasons;
};

// The tally as the confirmation page's line, in the calling thread's
// language: "Rows left out: 3 (2 × no fax number; 1 × a name the device
// cannot show)", or "Contacts left out: ..." unless `rows`; empty when
// nothing was left out.
std::u16string LeftOutLine(const CLeftOutTally& tally, bool rows);

}  // namespace trellis
