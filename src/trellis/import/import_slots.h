// What an import fills: the destinations the user can choose, the list each
// one fills, and the five assignment slots that map CSV columns (or address
// source properties) onto record fields.
#pragma once
#include <array>
#include <cstdint>

#include "trellis/core/records.h"
#include "trellis/trellis.h"

namespace trellis {

constexpr int kImportSlotCount = 5;

// The record field a slot fills.
enum class ImportField {
  none,          // the slot is not used for this destination
  name,          // szName
  phoneNumber,   // szPhoneNumber
  companyName,   // szCompanyName
  note,          // szNote
  commMode,      // byCommMode, read as a decimal number
  eMailAddress,  // szEMailAddress
};

struct CImportSlot {
  ImportField field;
  int32_t nMaxChars;  // longer texts are cut to this many characters
  bool bRequired;     // the user cannot go on without assigning it
  bool bOffered;      // the field assignment page offers it
};

struct CImportDestination {
  uint32_t value;  // IMPORT_DEST_*
  Kind list;       // the list of the book it fills
  std::array<CImportSlot, kImportSlotCount> aSlot;
};

// The destination of a value the wizard holds after its destination page
// (exactly one IMPORT_DEST_* value), or null for any other value.
const CImportDestination* FindImportDestination(uint32_t destination);

// Column of each slot: the zero-based CSV column, or -1 for none.
struct CColumnAssignment {
  std::array<int32_t, kImportSlotCount> anColumn{-1, -1, -1, -1, -1};
};

}  // namespace trellis
