#include "trellis/import/import_slots.h"

namespace trellis {

namespace {

constexpr CImportSlot kUnused{ImportField::none, 0, false, false};

// Widths are the record fields' capacities less their terminating NUL.
constexpr CImportSlot kName{ImportField::name, 32, true, true};
constexpr CImportSlot kPhone{ImportField::phoneNumber, 50, true, true};

constexpr CImportDestination kDestinations[] = {
    // PC-fax entries: communication mode is understood in a file but never
    // offered, so entries made by the wizard carry mode 0.
    {IMPORT_DEST_PCFAX,
     Kind::MyFax,
     {kName, kPhone, CImportSlot{ImportField::companyName, 64, false, true},
      CImportSlot{ImportField::note, 254, false, true}, CImportSlot{ImportField::commMode, 0, false, false}}},
    {IMPORT_DEST_FAX_ONLY, Kind::Fax, {kName, kPhone, kUnused, kUnused, kUnused}},
    {IMPORT_DEST_FAX, Kind::Fax, {kName, kPhone, kUnused, kUnused, kUnused}},
    {IMPORT_DEST_EMAIL,
     Kind::EMail,
     {kName, CImportSlot{ImportField::eMailAddress, 64, true, true}, kUnused, kUnused, kUnused}},
};

}  // namespace

const CImportDestination* FindImportDestination(uint32_t destination) {
  for (const CImportDestination& d : kDestinations) {
    if (d.value == destination) return &d;
  }
  return nullptr;
}

}  // namespace trellis
