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

// The fields that name such an entry: the name and the number or address
// (found by index, which every compiler takes as a constant).
template <typename Record>
struct CListFullFields {
  static constexpr Kind kKind = RecordTraits<Record>::kKind;
  static constexpr size_t kNameIndex = FindFieldRuleIndex(kKind, TRELLIS_FIELD_NAME);
  static constexpr size_t kValueIndex =
      FindFieldRuleIndex(kKind, kKind == Kind::EMail ? TRELLIS_FIELD_EMAIL_ADDRESS : TRELLIS_FIELD_PHONE_NUMBER);
  static_assert(kNameIndex != kNoFieldRule && kValueIndex != kNoFieldRule);
  static constexpr const CFieldRule& kName = field_rules_detail::kRules[kNameIndex];
  static constexpr const CFieldRule& kValue = field_rules_detail::kRules[kValueIndex];
};

// Calls tell(const CSkippedView&) with the entry of `record`.
template <typename Record, typename Tell>
void TellListFull(const Record& record, int64_t position, bool row, Tell&& tell) {
  using Fields = CListFullFields<Record>;
  char16_t name[Fields::kName.units];
  char16_t value[Fields::kValue.units];
  const size_t nameUnits = CopyText(Fields::kName.Of(&record), name);
  const size_t valueUnits = CopyText(Fields::kValue.Of(&record), value);
  tell(CSkippedView{TRELLIS_REASON_LIST_FULL, position, row, std::u16string_view(name, nameUnits),
                    std::u16string_view(value, valueUnits)});
}

}  // namespace trellis
