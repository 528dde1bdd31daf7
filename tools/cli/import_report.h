// What an import made and left out, as the command reports it: every row
// or contact left out with its place and reason (those the library left
// out, and the duplicates the command leaves out itself), the place each
// entry came from, and both as lines for people and as JSON.
#pragma once
#include <QJsonArray>
#include <cstdint>
#include <string>
#include <vector>

#include "trellis/companion.h"

namespace cli {

struct LeftOut {
  uint32_t reason = 0;   // TRELLIS_REASON_*
  int32_t position = 0;  // the row (1 = the file's first record) or contact; 0 when it has none
  std::u16string name;
  std::u16string value;
};

class CImportReport {
 public:
  // `rows`: the source is a CSV file (else contacts).
  explicit CImportReport(bool rows) : m_bRows(rows) {}

  // A report for the library that fills this one.
  TrellisImportReport ForLibrary();
  // After the import: what the library counted.
  void Take(const TrellisImportReport& report);

  void Add(LeftOut entry) { m_leftOut.push_back(std::move(entry)); }
  const std::vector<LeftOut>& Entries() const { return m_leftOut; }
  // Where the book's record `index` came from; 0 when not known.
  int32_t PositionOf(size_t index) const { return index < m_positions.size() ? m_positions[index] : 0; }
  int32_t Read() const { return m_nEntries; }  // rows or contacts read
  bool Rows() const { return m_bRows; }

  // The entries left out in the order of their places in the source.
  std::vector<LeftOut> InOrder() const;
  // Every entry left out, one line each ("row 4 (Cy, 555 01): the fax
  // number holds ..."), the first `most` of them and how many more, then
  // one line per reason with its count.
  std::vector<std::string> Lines(size_t most = 50) const;
  // [{"position": 4, "reason": "fax_number_characters", "text": "...", "name": "Cy", "value": "555 01"}]
  QJsonArray Json() const;

 private:
  static void OnSkipped(void* context, const TrellisSkippedEntry* entry);
  static void OnImported(void* context, int32_t index, int32_t position);

  bool m_bRows;
  std::vector<LeftOut> m_leftOut;
  std::vector<int32_t> m_positions;
  int32_t m_nEntries = 0;
};

// A reason as scripts name it: "no_fax_number", "duplicate".
std::string ReasonKey(uint32_t reason);

}  // namespace cli
