// Why entries made from outside data (CSV rows, address book contacts) were
// left out of an import, for the person who asked for it. The readers tell
// the listener that is active on their thread what they read, stored and
// left out; without one, nothing is kept.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trellis {

// One row or contact left out.
struct CSkippedEntry {
  uint32_t reason = 0;   // TRELLIS_REASON_*
  int64_t position = 0;  // the CSV row (1 = first record) or the contact's place (1 = first); 0: none
  bool bRow = false;     // a CSV row (else a contact)
  std::u16string name;   // what the row or contact gave as its name
  std::u16string value;  // and as its fax number or e-mail address
};

// The same with its texts wherever they are: they need live only during
// the call the entry is handed to.
struct CSkippedView {
  uint32_t reason = 0;
  int64_t position = 0;
  bool bRow = false;
  std::u16string_view name;
  std::u16string_view value;
};

inline CSkippedView ViewOf(const CSkippedEntry& e) { return {e.reason, e.position, e.bRow, e.name, e.value}; }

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
  virtual void Skipped(const CSkippedView& entry) = 0;
  void Skipped(const CSkippedEntry& entry) { Skipped(ViewOf(entry)); }
  // One left out that comes after all the others, whenever it is told
  // (a record with no room in a full list): a listener that keeps the
  // order puts it behind them.
  virtual void SkippedLast(const CSkippedView& entry) { Skipped(entry); }
  // Whether it keeps the texts of the entries (one that only counts them
  // spares the readers making them).
  virtual bool WantsTexts() const { return true; }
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

void RestartSkipReport();
void NoteMet();
void NoteStored(int64_t position);
// Notes one entry left out, when this thread has an active listener.
void NoteSkipped(const CSkippedView& entry);
inline void NoteSkipped(const CSkippedEntry& entry) { NoteSkipped(ViewOf(entry)); }
void NoteSkippedLast(const CSkippedView& entry);
// Whether anyone listens: building an entry costs copies of its texts.
bool SkipsAreNoted();
// Whether the one who listens keeps the texts of the entries.
bool SkipTextsAreNoted();

// Per reason, how many entries were left out and the first of them as a
// person reads it ("row 3: Ann Lee, 12a4", or a contact's name).
class CSkipReport : public IImportListener {
 public:
  struct Reason {
    std::string text;  // "the fax number holds ..."
    uint32_t count = 0;
    std::u16string example;  // the first entry left out for it
  };

  void Restart() override { Clear(); }
  using IImportListener::Skipped;
  void Skipped(const CSkippedView& entry) override;

  // In the order the reasons first came up.
  const std::vector<Reason>& Reasons() const { return m_reasons; }
  uint32_t Total() const;
  void Clear() { m_reasons.clear(); }

 private:
  std::vector<Reason> m_reasons;
};

// Every entry in the order it was left out, with what was read and stored:
// the report of the companion interface's imports. A large import may
// leave out hundreds of thousands of rows (those a full list has no room
// for), so the entries are kept compactly, their texts side by side in
// blocks that never move.
class CSkipList : public IImportListener {
 public:
  CSkipList();
  ~CSkipList() override;
  CSkipList(const CSkipList&) = delete;
  CSkipList& operator=(const CSkipList&) = delete;

  void Restart() override;
  void Met() override { ++m_nMet; }
  void Stored(int64_t position) override { m_stored.push_back(position); }
  using IImportListener::Skipped;
  void Skipped(const CSkippedView& entry) override;
  void SkippedLast(const CSkippedView& entry) override;
  bool WantsTexts() const override { return !m_bCountOnly; }
  // From here on the entries are only counted, for a caller who asks how
  // many were left out and not which: At() has none of them.
  void CountOnly() { m_bCountOnly = true; }

  int64_t MetCount() const { return m_nMet; }
  // The source position of each record stored, in the order stored.
  const std::vector<int64_t>& StoredPositions() const { return m_stored; }
  // How many entries were left out.
  size_t Count() const { return m_nCounted + m_items.Count() + m_last.Count(); }
  // Those kept (all but the ones only counted), in the order told, those
  // told as last at the end; i below Count() when none were only counted.
  // The texts of an entry end with a NUL and live as long as the list.
  CSkippedView At(size_t i) const;

 private:
  struct CItem {
    int64_t position;
    uint32_t reason;
    bool bRow;
    const char16_t* name;  // followed by its NUL, then the value and its NUL
    uint32_t nameUnits;
    uint32_t valueUnits;
  };
  // Items in blocks that are never moved: a list that grows by copying
  // would touch every item twice more.
  class CItems {
   public:
    size_t Count() const { return m_nCount; }
    const CItem& operator[](size_t i) const { return m_blocks[i / kBlock][i % kBlock]; }
    void Add(const CItem& item) {
      if (m_nCount % kBlock == 0 && m_nCount / kBlock == m_blocks.size()) {
        m_blocks.push_back(std::make_unique_for_overwrite<CItem[]>(kBlock));
      }
      m_blocks[m_nCount / kBlock][m_nCount % kBlock] = item;
      ++m_nCount;
    }
    void Clear() {
      m_blocks.clear();
      m_nCount = 0;
    }

   private:
    static constexpr size_t kBlock = 1024;
    std::vector<std::unique_ptr<CItem[]>> m_blocks;
    size_t m_nCount = 0;
  };

  CItem Keep(const CSkippedView& entry);
  char16_t* Room(size_t units);

  int64_t m_nMet = 0;
  bool m_bCountOnly = false;
  size_t m_nCounted = 0;  // entries only counted
  std::vector<int64_t> m_stored;
  CItems m_items;
  CItems m_last;
  std::vector<std::unique_ptr<char16_t[]>> m_blocks;
  size_t m_nBlockSize = 0;  // units of the last block
  size_t m_nFree = 0;       // of them still unused, at its end
};

}  // namespace trellis
