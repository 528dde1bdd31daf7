// The companion interface's functions over the field table and the books:
// thin translations from the C arguments to field_rules.h and CAbifData.
#include <string_view>

#include "platform/text.h"
#include "trellis/companion.h"
#include "trellis/core/cabif_data.h"
#include "trellis/core/export_guard.h"
#include "trellis/core/field_rules.h"
#include "trellis/core/handle_registry.h"

namespace {

using trellis::CFieldRule;
using trellis::Kind;

bool IsKind(uint32_t kind) { return kind < TRELLIS_KIND_COUNT; }

void Describe(const CFieldRule& rule, TrellisFieldRule& out) {
  out.kind = static_cast<uint32_t>(rule.kind);
  out.field = rule.field;
  out.flags =
      (rule.IsDevice() ? TRELLIS_FIELD_DEVICE : 0u) | (rule.importRequired ? TRELLIS_FIELD_IMPORT_REQUIRED : 0u);
  out.offset = static_cast<uint32_t>(rule.offset);
  out.units = static_cast<uint32_t>(rule.units);
  out.maxUnits = static_cast<uint32_t>(rule.maxUnits);
  out.maxBytes = static_cast<uint32_t>(rule.maxBytes);
  out.chars = rule.writeChars;
  out.importChars = rule.importChars;
  out.title = rule.title;
}

bool IsPurpose(uint32_t purpose) { return purpose == TRELLIS_CHECK_WRITE || purpose == TRELLIS_CHECK_IMPORT; }

// The record size of each kind, in kind order.
constexpr uint32_t kRecordSizes[TRELLIS_KIND_COUNT] = {
    sizeof(CAbifMyFaxData),         sizeof(CAbifMyFaxGroupData),   sizeof(CAbifFaxData),
    sizeof(CAbifFaxGroupData),      sizeof(CAbifEMailData),        sizeof(CAbifEMailGroupData),
    sizeof(CAbifServerAddressData), sizeof(CAbifEMailSubjectData), sizeof(CAbifEMailBodyData)};

}  // namespace

extern "C" {

TRELLIS_API const char16_t* Trellis_ReasonText(uint32_t reason) { return trellis::ReasonText(reason); }

TRELLIS_API uint32_t Trellis_GetFieldRule(uint32_t kind, uint32_t field, TrellisFieldRule* rule) {
  if (rule == nullptr) return ABIF_E_NULL;
  if (rule->cbSize != sizeof(TrellisFieldRule) || !IsKind(kind)) return TRELLIS_E_OPTION;
  const CFieldRule* found = trellis::FindFieldRule(static_cast<Kind>(kind), field);
  if (found == nullptr) return TRELLIS_E_OPTION;
  Describe(*found, *rule);
  return 0;
}

TRELLIS_API uint32_t Trellis_GetFieldRuleAt(int32_t index, TrellisFieldRule* rule) {
  if (rule == nullptr) return ABIF_E_NULL;
  if (rule->cbSize != sizeof(TrellisFieldRule)) return TRELLIS_E_OPTION;
  const auto rules = trellis::FieldRules();
  if (index < 0 || static_cast<size_t>(index) >= rules.size()) return ABIF_E_INDEX;
  Describe(rules[static_cast<size_t>(index)], *rule);
  return 0;
}

TRELLIS_API uint32_t Trellis_CheckFieldText(uint32_t kind, uint32_t field, uint32_t purpose, const char16_t* text,
                                            uint32_t* reason, int32_t* position) {
  if (text == nullptr || reason == nullptr) return ABIF_E_NULL;
  if (!IsKind(kind) || !IsPurpose(purpose)) return TRELLIS_E_OPTION;
  const CFieldRule* rule = trellis::FindFieldRule(static_cast<Kind>(kind), field);
  if (rule == nullptr) return TRELLIS_E_OPTION;
  const trellis::CTextVerdict v =
      trellis::CheckText(*rule, purpose, std::u16string_view(text, platform::Utf16Length(text)));
  *reason = v.reason;
  if (position != nullptr) *position = v.position;
  return 0;
}

TRELLIS_API uint32_t Trellis_CheckRecord(uint32_t kind, uint32_t purpose, const void* record, uint32_t recordSize,
                                         uint32_t* reason, uint32_t* field, int32_t* position) {
  if (record == nullptr || reason == nullptr) return ABIF_E_NULL;
  if (!IsKind(kind) || !IsPurpose(purpose) || recordSize != kRecordSizes[kind]) return TRELLIS_E_OPTION;
  const trellis::CTextVerdict v = trellis::CheckRecordTexts(static_cast<Kind>(kind), purpose, record, field);
  *reason = v.reason;
  if (position != nullptr) *position = v.position;
  return 0;
}

TRELLIS_API uint32_t Trellis_GetListLimit(void* book, uint32_t kind, int32_t* limit) {
  return trellis::WithBooks(
      [&](trellis::CAbifData& b) -> uint32_t {
        if (limit == nullptr) return ABIF_E_NULL;
        if (!IsKind(kind)) return TRELLIS_E_OPTION;
        int32_t index = 0;
        b.ForEachList([&](const auto& list) {
          if (index++ == static_cast<int32_t>(kind)) *limit = list.m_nLimit;
        });
        return 0;
      },
      book);
}

}  // extern "C"
