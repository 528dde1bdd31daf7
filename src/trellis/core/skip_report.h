// Why entries made from outside data (CSV rows, address book contacts) were
// left out of an import, for the person who asked for it. The readers tell
// the listener that is active on their thread what they read, stored and
// left out; without one, nothing is kept.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace trellis {

// One row or contact left out.
struct CSkippedEntry {
  uint32_t reason = 0;    // TRELLIS_REASON_*
  int64_t position = 0;   // the CSV row (1 = first record) or the contact's place (1 = first); 0: none
  bool bRow = false;      // a CSV row (else a contact)
  std::u16string name;    // what the row or contact gave as its name
  std::u16string value;   // and as its fax number or e-mail address
};

// What an import tells the one who listens on its thread.
class IImportListener {
 public:
  virtual ~IImportListener() = default;
  // The source is read again from its start (the person went back and on
  // in the wizard): only the last reading counts.
  virtual void Restart() = 0;
  // One row or contact read.
  virtual void Met() {}
  // A record was stored for the row or contact at `position`.
  virtual void Stored(int64_t position) { (void)position; }
  virtual void Skipped(const CSkippedEntry& entry) = 0;
};

// Makes `listener` the active one of this thread for the scope's life.
class CSkipReportScope {
 public:
  explicit CSkipReportScope(IImportListener& listener);
  ~CSkipReportScope();
  CSkipReportScope(const CSkipReportScope&) = delete;
  CSkipReportScope& operator=(const CSkipReportScope&) = delete;

 private:
  IImportListener* m_pPrevious;
};

// The listener active on this thread, or null: a listener of its own
// that passes everything on keeps it (the wizard's page that tells what was
// left out).
IImportListener* ActiveImportListener();

void RestartSkipReport();
void NoteMet();
void NoteStored(int64_t position);
// Notes one entry left out, when this thread has an active listener.
void NoteSkipped(const CSkippedEntry& entry);
// Whether anyone listens: building an entry costs copies of its texts.
bool SkipsAreNoted();

// Per reason, how many entries were left out and the first of them as a
// person reads it ("row 3: Ann Lee, 12a4", or a contact's name).
class CSkipReport : public IImportListener {
 public:
  struct Reason {
    std::string text;        // "the fax number holds ..."
    uint32_t count = 0;
    std::u16string example;  // the first entry left out for it
  };

  void Restart() override { Clear(); }
  void Skipped(const CSkippedEntry& entry) override;

  // In the order the reasons first came up.
  const std::vector<Reason>& Reasons() const { return m_reasons; }
  uint32_t Total() const;
  void Clear() { m_reasons.clear(); }

 private:
  std::vector<Reason> m_reasons;
};

// Every entry in the order it was left out, with what was read and stored:
// the report of the companion interface's imports.
class CSkipList : public IImportListener {
 public:
  void Restart() override;
  void Met() override { ++m_nMet; }
  void Stored(int64_t position) override { m_stored.push_back(position); }
  void Skipped(const CSkippedEntry& entry) override { m_skipped.push_back(entry); }

  int64_t MetCount() const { return m_nMet; }
  // The source position of each record stored, in the order stored.
  const std::vector<int64_t>& StoredPositions() const { return m_stored; }
  std::vector<CSkippedEntry>& Entries() { return m_skipped; }

 private:
  int64_t m_nMet = 0;
  std::vector<int64_t> m_stored;
  std::vector<CSkippedEntry> m_skipped;
};

}  // namespace trellis
