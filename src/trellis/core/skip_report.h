// Why entries made from outside data (CSV rows, address book contacts) were
// left out of an import, for the person who asked for it: per reason, how
// many and the first example. The import fills the report that is active on
// its thread; without one, nothing is kept.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace trellis {

class CSkipReport {
 public:
  struct Reason {
    std::string text;        // "the fax number holds ..."
    uint32_t count = 0;
    std::u16string example;  // the first entry left out for it
  };

  void Add(const char* reason, const std::u16string& example);
  // In the order the reasons first came up.
  const std::vector<Reason>& Reasons() const { return m_reasons; }
  uint32_t Total() const;
  void Clear() { m_reasons.clear(); }

 private:
  std::vector<Reason> m_reasons;
};

// Makes `report` the active one of this thread for the scope's life.
class CSkipReportScope {
 public:
  explicit CSkipReportScope(CSkipReport& report);
  ~CSkipReportScope();
  CSkipReportScope(const CSkipReportScope&) = delete;
  CSkipReportScope& operator=(const CSkipReportScope&) = delete;

 private:
  CSkipReport* m_pPrevious;
};

// Empties the active report, if any: a source read again (the person went
// back and on in the wizard) is reported for its last reading only.
void RestartSkipReport();
// Notes one entry left out, when this thread has an active report.
void NoteSkipped(const char* reason, const std::u16string& example);
// Whether anyone listens: building an example costs a copy of the row.
bool SkipsAreNoted();

}  // namespace trellis
