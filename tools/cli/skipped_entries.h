// The rows or contacts an import left out, as the command tells them: one
// line per reason, with how many were left out for it and the first of
// them ("skipped 2 rows: the fax number holds characters other than
// 0-9 * # : = - (first: row 4: Cy, 555 01)").
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "trellis/companion.h"

namespace cli {

class CSkippedEntries {
 public:
  // `rows`: the source is a CSV file, whose entries are rows named by
  // their place; else contacts, named by their name.
  explicit CSkippedEntries(bool rows) : m_bRows(rows) {}

  void Add(const TrellisSkippedEntry& entry);
  // The callback of TrellisImportReport; `context` is the object.
  static void OnSkipped(void* context, const TrellisSkippedEntry* entry);

  // In the order the reasons first came up: "skipped 1 row: <reason>
  // (first: <entry>)", every text shown as the terminal may show it.
  std::vector<std::string> Lines() const;

 private:
  struct Reason {
    uint32_t reason;
    uint32_t count;
    std::u16string first;  // the first entry left out for it
  };
  bool m_bRows;
  std::vector<Reason> m_reasons;
};

}  // namespace cli
