#include "trellis/import/csv_presets.h"

#include <algorithm>

#include "trellis/companion.h"
#include "trellis/import/csv_mapping.h"

namespace trellis {

namespace {

// Thunderbird's titles come first: its "First Name" and "Last Name" are
// Outlook's and Google's too, its "Display Name" and "Primary Email" no
// one else's.
constexpr CCsvPreset kPresets[] = {
    {TRELLIS_CSV_PRESET_THUNDERBIRD,
     false,
     u"thunderbird",
     u"Thunderbird",
     {u"Display Name", u"Primary Email"},
     {},
     u"Display Name|{First Name} {Last Name}",
     u"Fax Number",
     u"Primary Email|Secondary Email",
     u"Organization",
     u"Notes"},
    {TRELLIS_CSV_PRESET_OUTLOOK,
     false,
     u"outlook",
     u"Outlook",
     {u"First Name", u"Last Name"},
     {u"Business Fax", u"Home Fax", u"Other Fax", u"E-mail Address", u"E-mail Display Name"},
     u"{First Name} {Last Name}",
     u"Business Fax|Home Fax|Other Fax",
     u"E-mail Address|E-mail 2 Address|E-mail 3 Address",
     u"Company",
     u"Notes"},
    {TRELLIS_CSV_PRESET_OUTLOOK_DE,
     false,
     u"outlook-de",
     u"Outlook (German)",
     {u"Vorname", u"Nachname"},
     {u"Fax geschäftlich", u"Fax privat", u"Weiteres Fax", u"E-Mail-Adresse", u"Firma"},
     u"{Vorname} {Nachname}",
     u"Fax geschäftlich|Fax privat|Weiteres Fax",
     u"E-Mail-Adresse|E-Mail 2: Adresse|E-Mail 3: Adresse",
     u"Firma",
     u"Notizen"},
    {TRELLIS_CSV_PRESET_GOOGLE_CSV,
     true,
     u"google-csv",
     u"Google CSV (the older Google Contacts export)",
     {u"Given Name", u"Family Name"},
     {u"Group Membership", u"Phone 1 - Type", u"E-mail 1 - Type", u"Name"},
     u"Name|{Given Name} {Family Name}",
     u"Phone * - Value[Phone * - Type~fax]",
     u"E-mail * - Value",
     u"Organization * - Name",
     u"Notes"},
    {TRELLIS_CSV_PRESET_GOOGLE,
     true,
     u"google",
     u"Google Contacts",
     {u"First Name", u"Last Name"},
     {u"Labels", u"Phone 1 - Label", u"E-mail 1 - Label", u"Organization Name", u"File As"},
     u"Name|{First Name} {Last Name}",
     u"Phone * - Value[Phone * - Label~fax]",
     u"E-mail * - Value",
     u"Organization Name",
     u"Notes"},
};

bool Holds(const std::vector<std::u16string>& folded, const char16_t* title) {
  return std::find(folded.begin(), folded.end(), FoldCsvTitle(title)) != folded.end();
}

}  // namespace

std::span<const CCsvPreset> CsvPresets() { return kPresets; }

const CCsvPreset* FindCsvPreset(uint32_t id) {
  for (const CCsvPreset& p : kPresets) {
    if (p.nId == id) return &p;
  }
  return nullptr;
}

const CCsvPreset* MatchCsvPreset(const std::vector<std::u16string>& titles) {
  std::vector<std::u16string> folded;
  folded.reserve(titles.size());
  for (const std::u16string& t : titles) folded.push_back(FoldCsvTitle(t));
  for (const CCsvPreset& p : kPresets) {
    const bool all = std::all_of(p.all.begin(), p.all.end(), [&](const char16_t* t) { return Holds(folded, t); });
    const bool anyNamed = p.any[0] != nullptr;
    const bool any =
        std::any_of(p.any.begin(), p.any.end(), [&](const char16_t* t) { return t != nullptr && Holds(folded, t); });
    if (all && (!anyNamed || any)) return &p;
  }
  return nullptr;
}

const char16_t* CsvPresetMapping(const CCsvPreset& preset, ImportField field) {
  switch (field) {
    case ImportField::name: return preset.name;
    case ImportField::phoneNumber: return preset.fax;
    case ImportField::eMailAddress: return preset.email;
    case ImportField::companyName: return preset.company;
    case ImportField::note: return preset.note;
    case ImportField::commMode:
    case ImportField::none: return nullptr;
  }
  return nullptr;
}

}  // namespace trellis
