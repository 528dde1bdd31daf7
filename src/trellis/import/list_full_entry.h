// The entry told for a record that was made but had no room in the list of
// the book it was made for: named by the record's own texts, as cut to its
// fields. The CSV reading and the delivery into the caller's book both tell
// it, so it reads the same whoever found the list full.
#pragma once
#include <cstdint>
#include <string_view>

#include "trellis/companion.h"
#include "trellis/core/field_rules.h"
#include "trellis/core/records.h"
#include "trellis/core/skip_report.h"

namespace trellis {

// Calls tell(const CSkippedView&) with the entry of `record`.
template <typename Record, typename Tell>
void TellListFull(const Record& record, int64_t position, bool row, Tell&& tell) {
  constexpr Kind kind = RecordTraits<Record>::kKind;
  constexpr uint32_t valueField = kind == Kind::EMail ? TRELLIS_FIELD_EMAIL_ADDRESS : TRELLIS_FIELD_PHONE_NUMBER;
  constexpr const CFieldRule& nameRule = FieldRule(kind, TRELLIS_FIELD_NAME);
  constexpr const CFieldRule& valueRule = FieldRule(kind, valueField);
  char16_t name[nameRule.units];
  char16_t value[valueRule.units];
  const size_t nameUnits = CopyText(nameRule.Of(&record), name);
  const size_t valueUnits = CopyText(valueRule.Of(&record), value);
  tell(CSkippedView{TRELLIS_REASON_LIST_FULL, position, row, std::u16string_view(name, nameUnits),
                    std::u16string_view(value, valueUnits)});
}

}  // namespace trellis
