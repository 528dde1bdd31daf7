#include "trellis/l10n/language_lookup.h"

#include <gtest/gtest.h>

#include <ostream>

#include "testing/qt_test_support.h"
#include "trellis/l10n/clang_id.h"

namespace trellis {
namespace {

struct LookupCase {
  uint16_t chosen;
  const char* desktop;  // LANG
  uint16_t expected;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
  *os << c.chosen << " with LANG=" << (c.desktop ? c.desktop : "(unset)") << " -> " << c.expected;
}

class LanguageLookupTest : public ::testing::TestWithParam<LookupCase> {};

TEST_P(LanguageLookupTest, ChoosesTheLanguageOfTheDialog) {
  const LookupCase& c = GetParam();
  testing::ScopedEnv lang("LANG", c.desktop);
  EXPECT_EQ(FindResourceLanguage(CResourceCatalog::Library(), ResourceType::Dialog, 101, c.chosen), c.expected);
  EXPECT_EQ(FindResourceLanguage(CResourceCatalog::Library(), ResourceType::StringBlock, 70 / 16 + 1, c.chosen),
            c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanguageLookupTest,
                         ::testing::Values(
                             // Carried languages are found exactly, whatever the desktop says.
                             LookupCase{1031, "fr_FR.UTF-8", 1031}, LookupCase{3082, "C", 3082},
                             LookupCase{1049, "de_DE", 1049}, LookupCase{1046, "C", 1046},
                             // German (Switzerland) and Austria fall back to German (Germany).
                             LookupCase{2055, "fr_FR.UTF-8", 1031}, LookupCase{3079, "C", 1031},
                             // Portuguese (Portugal) finds the Brazilian resources, the primary
                             // language's default sublanguage.
                             LookupCase{2070, "C", 1046},
                             // Japanese is not carried: the desktop decides, else English.
                             LookupCase{1041, "de_AT.UTF-8", 1031}, LookupCase{1041, "ja_JP.UTF-8", 1033},
                             LookupCase{1041, "C", 1033},
                             // Spanish (Mexico): the default sublanguage 1034 is not carried, so
                             // the desktop decides as well.
                             LookupCase{2058, "es_MX.UTF-8", 3082}, LookupCase{2058, "C", 1033},
                             // Language 0 (never set): 0x400 is not carried, the desktop decides.
                             LookupCase{0, "pl_PL.UTF-8", 1045}, LookupCase{0, "POSIX", 1033}));

TEST(DesktopLanguageTest, FollowsLanguageListThenLocaleVariablesInPrecedence) {
  const CResourceCatalog& catalog = CResourceCatalog::Library();
  {
    testing::ScopedEnv language("LANGUAGE", "ja:sv:de");
    testing::ScopedEnv lcAll("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(DesktopLanguage(catalog), 1053);  // first carried entry of LANGUAGE
  }
  {
    testing::ScopedEnv lcAll("LC_ALL", "tr_TR.UTF-8");
    testing::ScopedEnv messages("LC_MESSAGES", "hu_HU.UTF-8");
    testing::ScopedEnv lang("LANG", "cs_CZ.UTF-8");
    EXPECT_EQ(DesktopLanguage(catalog), 1055);
  }
  {
    testing::ScopedEnv messages("LC_MESSAGES", "hu_HU.UTF-8");
    testing::ScopedEnv lang("LANG", "cs_CZ.UTF-8");
    EXPECT_EQ(DesktopLanguage(catalog), 1038);
  }
  {
    // The first variable that is set decides, even when it names no carried
    // language: LC_ALL=C means the C locale, not LANG's.
    testing::ScopedEnv lcAll("LC_ALL", "C");
    testing::ScopedEnv lang("LANG", "nl_NL.UTF-8");
    EXPECT_EQ(DesktopLanguage(catalog), 1033);
  }
  {
    testing::ScopedEnv lang("LANG", nullptr);
    EXPECT_EQ(DesktopLanguage(catalog), 1033);
  }
}

TEST(DesktopLanguageTest, ReadsOnlyTheLanguageCodeOfALocaleName) {
  const CResourceCatalog& catalog = CResourceCatalog::Library();
  EXPECT_EQ(LanguageOfLocaleName(catalog, "da_DK.ISO-8859-1@euro"), 1030);
  EXPECT_EQ(LanguageOfLocaleName(catalog, "pt_PT"), 1046);
  EXPECT_EQ(LanguageOfLocaleName(catalog, "es"), 3082);
  EXPECT_EQ(LanguageOfLocaleName(catalog, "e"), 0);
  EXPECT_EQ(LanguageOfLocaleName(catalog, "english"), 0);
  EXPECT_EQ(LanguageOfLocaleName(catalog, ""), 0);
  EXPECT_EQ(LanguageOfLocaleName(catalog, nullptr), 0);
}

// A catalog where only some languages carry a template: the lookup is made
// per resource, not once per language.
constexpr ControlTemplate kOneButton[] = {{1, ControlKind::PushButton, 0, 0, 0, 0, 50, 14, 0}};
constexpr DialogTemplate kTemplates[] = {{500, DialogKind::Modal, 100, 50, u"MS Shell Dlg", 9, kOneButton}};
constexpr DialogTexts kFrenchDialogs[] = {{500, u"Boîte", {}, {}}};
constexpr StringEntry kFrenchStrings[] = {{70, u"Attention"}};
constexpr StringEntry kGermanStrings[] = {{70, u"Warnung"}};
const LanguageResources kFrench{1036, kFrenchDialogs, kFrenchStrings, {}};
const LanguageResources kGerman{1031, {}, kGermanStrings, {}};
const LanguageResources* const kLanguages[] = {&kGerman, &kFrench};

TEST(ResourceLookupTest, FallsBackPerResourceToALanguageThatCarriesIt) {
  const CResourceCatalog catalog(kTemplates, kLanguages);
  testing::ScopedEnv lang("LANG", "de_DE.UTF-8");
  // German has strings but not the dialog: the dialog comes in French (the
  // only language that has it), the strings in German.
  EXPECT_EQ(FindResourceLanguage(catalog, ResourceType::Dialog, 500, 1031), 1036);
  EXPECT_EQ(FindResourceLanguage(catalog, ResourceType::StringBlock, 5, 1031), 1031);
  // A template nobody carries, and init data nobody has.
  EXPECT_EQ(FindResourceLanguage(catalog, ResourceType::Dialog, 501, 1031), 0);
  EXPECT_EQ(FindResourceLanguage(catalog, ResourceType::DialogInit, 500, 1036), 0);
}

TEST(ResourceLookupTest, LanguageZeroLooksForTheNeutralDefaultFirst) {
  // A catalog that carries resources under 0x400, the default sublanguage
  // of the neutral primary language: language 0 finds them in step 2.
  const StringEntry strings[] = {{70, u"Neutral"}};
  const LanguageResources neutral{0x400, {}, strings, {}};
  const LanguageResources* const languages[] = {&kGerman, &neutral};
  const CResourceCatalog catalog(kTemplates, languages);
  testing::ScopedEnv lang("LANG", "de_DE.UTF-8");
  EXPECT_EQ(FindResourceLanguage(catalog, ResourceType::StringBlock, 5, 0), 0x400);
  EXPECT_EQ(FindResourceLanguage(catalog, ResourceType::StringBlock, 5, 0xC00), 0x400);
  // Without it, the desktop's language decides.
  const LanguageResources* const withoutNeutral[] = {&kGerman};
  EXPECT_EQ(FindResourceLanguage(CResourceCatalog(kTemplates, withoutNeutral), ResourceType::StringBlock, 5, 0), 1031);
}

TEST(ResourceLookupTest, UsesTheCallingThreadsLanguage) {
  testing::ScopedEnv lang("LANG", "C");
  CLangId::Set(1040);
  EXPECT_EQ(FindResourceLanguage(CResourceCatalog::Library(), ResourceType::Dialog, 110), 1040);
  CLangId::Set(0);
  EXPECT_EQ(FindResourceLanguage(CResourceCatalog::Library(), ResourceType::Dialog, 110), 1033);
}

}  // namespace
}  // namespace trellis
