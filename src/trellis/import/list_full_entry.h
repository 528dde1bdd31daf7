// The entry told for a record that was made but had no room in the list of
// the book it was made for: named by the record's own texts, as cut to its
// fields. The CSV reading and the delivery into the caller's book both tell
// it, so it reads the same whoever found the list full.
#pragma once
#include <cstdint>

#include "trellis/companion.h"
#include "trellis/core/field_rules.h"
#include "trellis/core/records.h"
#include "trellis/core/skip_report.h"

namespace trellis {

template <typename Record>
CSkippedEntry ListFullEntry(const Record& record, int64_t position, bool row) {
  constexpr Kind kind = RecordTraits<Record>::kKind;
  constexpr uint32_t valueField = kind == Kind::EMail ? TRELLIS_FIELD_EMAIL_ADDRESS : TRELLIS_FIELD_PHONE_NUMBER;
  CSkippedEntry entry;
  entry.reason = TRELLIS_REASON_LIST_FULL;
  entry.position = position;
  entry.bRow = row;
  entry.name = FieldText(FieldRule(kind, TRELLIS_FIELD_NAME), &record);
  entry.value = FieldText(FieldRule(kind, valueField), &record);
  return entry;
}

}  // namespace trellis
