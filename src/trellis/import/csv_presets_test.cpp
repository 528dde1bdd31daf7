// The presets: which title rows each one knows, and that every preset's
// mappings read.
#include "trellis/import/csv_presets.h"

#include <gtest/gtest.h>

#include "platform/text.h"
#include "trellis/companion.h"
#include "trellis/import/csv_mapping.h"

namespace trellis {
namespace {

std::vector<std::u16string> PresetTitles(std::string_view row) {
  std::vector<std::u16string> titles;
  size_t from = 0;
  for (;;) {
    const size_t comma = row.find(',', from);
    titles.push_back(platform::Utf8ToUtf16(row.substr(from, comma - from)));
    if (comma == std::string_view::npos) return titles;
    from = comma + 1;
  }
}

TEST(CsvPresetsTest, EachExportIsKnownByItsTitles) {
  struct Case {
    const char* what;
    const char* titles;
    uint32_t preset;
  } cases[] = {
      {"Google Contacts",
       "First Name,Middle Name,Last Name,Phonetic First Name,Nickname,File As,Organization Name,Notes,Labels,"
       "E-mail 1 - Label,E-mail 1 - Value,Phone 1 - Label,Phone 1 - Value",
       TRELLIS_CSV_PRESET_GOOGLE},
      {"Google CSV",
       "Name,Given Name,Additional Name,Family Name,Notes,Group Membership,E-mail 1 - Type,E-mail 1 - Value,"
       "Phone 1 - Type,Phone 1 - Value,Organization 1 - Type,Organization 1 - Name",
       TRELLIS_CSV_PRESET_GOOGLE_CSV},
      {"Outlook",
       "Title,First Name,Middle Name,Last Name,Suffix,Company,Department,Job Title,Business Fax,Business Phone,"
       "Home Fax,Other Fax,E-mail Address,E-mail Type,E-mail Display Name,Notes",
       TRELLIS_CSV_PRESET_OUTLOOK},
      {"Outlook in German",
       "Anrede,Vorname,Weitere Vornamen,Nachname,Suffix,Firma,Abteilung,Position,Fax gesch\xC3\xA4"
       "ftlich,"
       "Telefon gesch\xC3\xA4"
       "ftlich,Fax privat,Weiteres Fax,E-Mail-Adresse,E-Mail-Typ,Notizen",
       TRELLIS_CSV_PRESET_OUTLOOK_DE},
      {"Thunderbird",
       "First Name,Last Name,Display Name,Nickname,Primary Email,Secondary Email,Screen Name,Work Phone,Home Phone,"
       "Fax Number,Pager Number,Mobile Number,Organization,Notes",
       TRELLIS_CSV_PRESET_THUNDERBIRD},
      {"titles in other cases, with blanks", " first name ,LAST NAME,business fax", TRELLIS_CSV_PRESET_OUTLOOK},
      {"someone's own list", "Name,Fax,Company", TRELLIS_CSV_PRESET_NONE},
      {"first and last name alone", "First Name,Last Name,Fax", TRELLIS_CSV_PRESET_NONE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CCsvPreset* preset = MatchCsvPreset(PresetTitles(c.titles));
    EXPECT_EQ(preset != nullptr ? preset->nId : TRELLIS_CSV_PRESET_NONE, c.preset);
  }
}

TEST(CsvPresetsTest, EveryPresetMappingReadsAndHasTheNameAndNumbers) {
  for (const CCsvPreset& p : CsvPresets()) {
    SCOPED_TRACE(platform::Utf16ToUtf8(p.key));
    EXPECT_EQ(FindCsvPreset(p.nId), &p);
    for (ImportField field : {ImportField::name, ImportField::phoneNumber, ImportField::eMailAddress,
                              ImportField::companyName, ImportField::note}) {
      const char16_t* mapping = CsvPresetMapping(p, field);
      ASSERT_NE(mapping, nullptr);
      EXPECT_EQ(ParseCsvMapping(mapping).fault, CsvMappingFault::none);
    }
    EXPECT_EQ(CsvPresetMapping(p, ImportField::commMode), nullptr);
  }
  EXPECT_EQ(FindCsvPreset(TRELLIS_CSV_PRESET_NONE), nullptr);
  EXPECT_EQ(FindCsvPreset(99), nullptr);
}

}  // namespace
}  // namespace trellis
