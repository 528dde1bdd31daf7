#include "trellis/import/import_slots.h"

#include "trellis/core/field_rules.h"

namespace trellis {

namespace {

constexpr CImportSlot kUnused{ImportField::none, 0, false, false};

// A slot filling `field` of records of `kind`: longer texts are cut to the
// field's width in the record (the field table's).
constexpr CImportSlot Slot(Kind kind, uint32_t field, ImportField fills, bool required, bool offered = true) {
  return CImportSlot{fills, static_cast<int32_t>(field_rules_detail::kRules[FindFieldRuleIndex(kind, field)].maxUnits),
                     required, offered};
}

constexpr CImportSlot kFaxSlots[] = {Slot(Kind::Fax, TRELLIS_FIELD_NAME, ImportField::name, true),
                                     Slot(Kind::Fax, TRELLIS_FIELD_PHONE_NUMBER, ImportField::phoneNumber, true),
                                     kUnused, kUnused, kUnused};

constexpr CImportDestination kDestinations[] = {
    // PC-fax entries: communication mode is understood in a file but never
    // offered, so entries made by the wizard carry mode 0.
    {IMPORT_DEST_PCFAX,
     Kind::MyFax,
     {Slot(Kind::MyFax, TRELLIS_FIELD_NAME, ImportField::name, true),
      Slot(Kind::MyFax, TRELLIS_FIELD_PHONE_NUMBER, ImportField::phoneNumber, true),
      Slot(Kind::MyFax, TRELLIS_FIELD_COMPANY_NAME, ImportField::companyName, false),
      Slot(Kind::MyFax, TRELLIS_FIELD_NOTE, ImportField::note, false),
      CImportSlot{ImportField::commMode, 0, false, false}}},
    {IMPORT_DEST_FAX_ONLY, Kind::Fax, {kFaxSlots[0], kFaxSlots[1], kUnused, kUnused, kUnused}},
    {IMPORT_DEST_FAX, Kind::Fax, {kFaxSlots[0], kFaxSlots[1], kUnused, kUnused, kUnused}},
    {IMPORT_DEST_EMAIL,
     Kind::EMail,
     {Slot(Kind::EMail, TRELLIS_FIELD_NAME, ImportField::name, true),
      Slot(Kind::EMail, TRELLIS_FIELD_EMAIL_ADDRESS, ImportField::eMailAddress, true), kUnused, kUnused, kUnused}},
};

}  // namespace

const CImportDestination* FindImportDestination(uint32_t destination) {
  for (const CImportDestination& d : kDestinations) {
    if (d.value == destination) return &d;
  }
  return nullptr;
}

}  // namespace trellis
