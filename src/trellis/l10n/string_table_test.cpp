#include "trellis/l10n/string_table.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "testing/qt_test_support.h"
#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/l10n_format.h"
#include "trellis/l10n/resource_catalog.h"
#include "trellis/l10n/resource_ids.h"

namespace trellis {
namespace {

// The 64 strings of the library: 1 to 39, 43, 47 to 70.
std::set<uint32_t> LibraryStringIds() {
  std::set<uint32_t> ids;
  for (uint32_t id = 1; id <= 39; ++id) ids.insert(id);
  ids.insert(43);
  for (uint32_t id = 47; id <= 70; ++id) ids.insert(id);
  return ids;
}

TEST(StringTableTest, EveryLanguageCarriesExactlyTheLibrarysStrings) {
  const std::set<uint32_t> expected = LibraryStringIds();
  ASSERT_EQ(expected.size(), 64u);
  const CResourceCatalog& catalog = CResourceCatalog::Library();
  ASSERT_EQ(catalog.Languages().size(), 14u);
  for (const LanguageResources* lang : catalog.Languages()) {
    std::set<uint32_t> ids;
    for (const StringEntry& s : lang->strings) {
      EXPECT_TRUE(ids.insert(s.id).second) << "language " << lang->langId << " repeats string " << s.id;
      EXPECT_NE(s.text[0], u'\0') << "language " << lang->langId << " string " << s.id;
    }
    EXPECT_EQ(ids, expected) << "language " << lang->langId;
  }
}

TEST(StringTableTest, TranslationsKeepTheirArgumentsInOrder) {
  const CResourceCatalog& catalog = CResourceCatalog::Library();
  for (uint32_t id : LibraryStringIds()) {
    const std::string english = FormatConversions(LoadL10nString(catalog, id, 1033));
    for (const LanguageResources* lang : catalog.Languages()) {
      EXPECT_EQ(FormatConversions(LoadL10nString(catalog, id, lang->langId)), english)
          << "language " << lang->langId << " string " << id;
    }
  }
}

TEST(StringTableTest, TranslationsKeepTheFileDialogFiltersAndExtensions) {
  const CResourceCatalog& catalog = CResourceCatalog::Library();
  for (const LanguageResources* lang : catalog.Languages()) {
    const std::u16string csv = LoadL10nString(catalog, 56, lang->langId);
    const std::u16string vcard = LoadL10nString(catalog, 57, lang->langId);
    EXPECT_NE(csv.find(u"|*.csv|"), std::u16string::npos) << lang->langId;
    EXPECT_NE(vcard.find(u" (*.vcf)|*.vcf|"), std::u16string::npos) << lang->langId;
    EXPECT_TRUE(csv.ends_with(u"(*.*)|*.*||")) << lang->langId;
    EXPECT_TRUE(vcard.ends_with(u"(*.*)|*.*||")) << lang->langId;
    EXPECT_EQ(LoadL10nString(catalog, 58, lang->langId), u"csv");
    EXPECT_EQ(LoadL10nString(catalog, 59, lang->langId), u"vcf");
    // String 68 is followed by the list of fields: it ends with two breaks.
    EXPECT_TRUE(LoadL10nString(catalog, 68, lang->langId).ends_with(u"\n\n")) << lang->langId;
    EXPECT_EQ(LoadL10nString(catalog, 69, lang->langId), u"%s\n");
  }
}

TEST(StringTableTest, EnglishTextsAreTheProductsOwn) {
  const std::map<uint32_t, std::u16string> english = {
      {1, u"The file will be overwritten. Are you sure?"},
      {3, u"Invalid password. Please re-enter."},
      {4, u"The device will be overwritten. Are you sure?"},
      {9, u"Canceling..."},
      {10, u"%d%%"},
      {11, u"Estimated time to complete: %d seconds"},
      {14, u"Panel Lock Password has been set in the device.\nEnter the password."},
      {15, u"Scan/Fax Lock Password has been set in the device.\nEnter the password."},
      {16, u"Assign"},
      {17, u"Cancel"},
      {19, u"N&ame:"},
      {35, u"&E-Mail Address:"},
      {43, u"%d items will be imported."},
      {47, u"Select"},
      {48, u"Import to Address Book"},
      {49, u"Address to Import"},
      {52, u"Enter a 4-digit number."},
      {54, u"vCard File"},
      {55, u"Thunderbird Address Book"},
      {56, u"CSV File (*.csv)|*.csv|All Files (*.*)|*.*||"},
      {57, u"vCard File (*.vcf)|*.vcf|All Files (*.*)|*.*||"},
      {59, u"vcf"},
      {62,
       u"The maximum number of items you can import is %d. Those items that exceeded the limit have been "
       u"canceled."},
      {65, u"Assign Items (PC Fax Address Book)"},
      {68, u"Assign for\n\n"},
      {70, u"Warning"},
  };
  for (const auto& [id, text] : english) {
    EXPECT_EQ(LoadL10nString(CResourceCatalog::Library(), id, 1033), text) << "string " << id;
  }
}

// The sources here are vCard files and the Thunderbird address book: no
// text of any language names the Windows Address Book, MAPI or Windows.
// The destination page tells which destinations need the device by the
// labels of their options.
TEST(StringTableTest, TextsNameWhatThisPlatformHas) {
  const CResourceCatalog& catalog = CResourceCatalog::Library();
  const auto withoutAccessKey = [](std::u16string text) {
    std::erase(text, u'&');
    return text;
  };
  for (const LanguageResources* lang : catalog.Languages()) {
    std::vector<std::pair<std::string, std::u16string>> texts;
    for (const StringEntry& e : lang->strings) texts.emplace_back("string " + std::to_string(e.id), e.text);
    for (const DialogTexts& d : lang->dialogs) {
      texts.emplace_back("dialog " + std::to_string(d.templateId), d.caption);
      for (const ControlText& c : d.controls) {
        texts.emplace_back("dialog " + std::to_string(d.templateId) + " control " + std::to_string(c.id), c.text);
      }
    }
    for (const auto& [where, text] : texts) {
      for (const std::u16string_view word : {u"WAB", u"wab", u"MAPI", u"Windows"}) {
        EXPECT_EQ(text.find(word), std::u16string::npos)
            << "language " << lang->langId << " " << where << ": " << QString::fromStdU16String(text).toStdString();
      }
    }
    const DialogTexts* page = catalog.FindTexts(*lang, IDD_IMPORT_DESTINATION);
    ASSERT_NE(page, nullptr);
    std::map<int, std::u16string> control;
    for (const ControlText& c : page->controls) control[c.id] = c.text;
    const std::u16string& description = control[IDC_PAGE_SUBTITLE];
    for (const int option : {IDC_DESTINATION_FAX, IDC_DESTINATION_EMAIL}) {
      EXPECT_NE(description.find(withoutAccessKey(control[option])), std::u16string::npos)
          << "language " << lang->langId << ": " << QString::fromStdU16String(description).toStdString();
    }
  }
}

TEST(StringTableTest, CaptionOfTheMessageBoxInEveryLanguage) {
  const std::map<uint16_t, std::u16string> captions = {
      {1029, u"Varování"},    {1030, u"Advarsel"},       {1031, u"Warnung"},        {1033, u"Warning"},
      {1036, u"Attention"},   {1038, u"Figyelmeztetés"}, {1040, u"Avvertenza"},     {1043, u"Waarschuwing"},
      {1045, u"Ostrzeżenie"}, {1046, u"Aviso"},          {1049, u"Предупреждение"}, {1053, u"Varning"},
      {1055, u"Uyarı"},       {3082, u"Advertencia"},
  };
  for (const auto& [lang, caption] : captions) {
    EXPECT_EQ(LoadL10nString(CResourceCatalog::Library(), 70, lang), caption) << lang;
  }
}

TEST(StringTableTest, MissingStringsOfAnExistingBlockAreEmpty) {
  for (uint32_t id : {0u, 40u, 41u, 42u, 44u, 45u, 46u, 71u, 79u, 80u, 4096u}) {
    EXPECT_EQ(LoadL10nString(CResourceCatalog::Library(), id, 1033), u"") << id;
  }
}

TEST(StringTableTest, LoadsInTheCallingThreadsLanguage) {
  testing::ScopedEnv lang("LANG", "C");
  CLangId::Set(1031);
  EXPECT_EQ(LoadL10nString(IDS_STATUS_CANCELING), u"Wird abgebrochen...");
  CLangId::Set(2055);
  EXPECT_EQ(LoadL10nString(IDS_MESSAGE_CAPTION), u"Warnung");
  CLangId::Set(1041);
  EXPECT_EQ(LoadL10nString(IDS_MESSAGE_CAPTION), u"Warning");
  CLangId::Set(0);
}

TEST(StringTableTest, ABufferKeepsAtMost1023Units) {
  const std::u16string longText(1500, u'x');
  EXPECT_EQ(FitStringBuffer(longText).size(), 1023u);
  EXPECT_EQ(FitStringBuffer(std::u16string(1023, u'y')).size(), 1023u);
  EXPECT_EQ(FitStringBuffer(u"short"), u"short");

  // Through the loader, with a string table of our own.
  static const std::u16string kLong(2000, u'z');
  const StringEntry strings[] = {{5, kLong.c_str()}};
  const LanguageResources english{1033, {}, strings, {}};
  const LanguageResources* const languages[] = {&english};
  const CResourceCatalog catalog({}, languages);
  EXPECT_EQ(LoadL10nString(catalog, 5, 1033), std::u16string(1023, u'z'));
  // Another string of the same block is empty; a block nobody has as well.
  EXPECT_EQ(LoadL10nString(catalog, 6, 1033), u"");
  EXPECT_EQ(LoadL10nString(catalog, 20, 1033), u"");
}

}  // namespace
}  // namespace trellis
