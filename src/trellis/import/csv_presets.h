// The header rows of the address book exports people have, and what each
// one's columns make of an entry: Google Contacts (its current export and
// the older "Google CSV"), Outlook (in English and in German) and
// Thunderbird. A file is known by titles only its program writes.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "trellis/import/import_slots.h"

namespace trellis {

struct CCsvPreset {
  uint32_t nId;  // TRELLIS_CSV_PRESET_*
  // Several values of one field stand in one cell, joined with " ::: ".
  bool bMultiValued;
  const char16_t* key;    // what the command calls it: "google"
  const char16_t* title;  // what people call it: "Google Contacts"
  // The file is of this program when every title of `all` is there and,
  // when `any` names some, one of those.
  std::array<const char16_t*, 2> all;
  std::array<const char16_t*, 5> any;
  // The mapping of each field (csv_mapping.h), leniently resolved: columns
  // an export leaves out are passed over.
  const char16_t* name;
  const char16_t* fax;
  const char16_t* email;
  const char16_t* company;
  const char16_t* note;
};

std::span<const CCsvPreset> CsvPresets();
// The preset of an id, or null (also for TRELLIS_CSV_PRESET_NONE).
const CCsvPreset* FindCsvPreset(uint32_t id);
// The preset whose titles a file's title row holds, or null.
const CCsvPreset* MatchCsvPreset(const std::vector<std::u16string>& titles);
// The preset's mapping of the field a slot fills, or null.
const char16_t* CsvPresetMapping(const CCsvPreset& preset, ImportField field);

}  // namespace trellis
