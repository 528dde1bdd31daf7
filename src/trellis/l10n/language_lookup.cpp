#include "trellis/l10n/language_lookup.h"

#include <optional>
#include <string>
#include <string_view>

#include "dialogkit/language_codes.h"
#include "platform/environment.h"
#include "trellis/l10n/clang_id.h"

namespace trellis {
namespace {

// The default sublanguage of a language's primary language.
constexpr uint16_t DefaultSublanguage(uint16_t langId) { return static_cast<uint16_t>((langId & 0x3FF) | 0x400); }

std::optional<std::string> NonEmptyEnv(const char* name) {
  std::optional<std::string> value = platform::GetEnv(name);
  if (value && value->empty()) value.reset();
  return value;
}

}  // namespace

uint16_t LanguageOfLocaleName(const CResourceCatalog& catalog, const char* localeName) {
  if (!localeName) return 0;
  const LanguageCode* row = trellis::LanguageOfLocaleName(localeName);
  return row != nullptr && catalog.FindLanguage(row->langId) ? row->langId : 0;
}

uint16_t DesktopLanguage(const CResourceCatalog& catalog) {
  const LanguageCode* row =
      PreferredLanguage([](const char* name) { return NonEmptyEnv(name); },
                        [&](const LanguageCode& r) { return catalog.FindLanguage(r.langId) != nullptr; });
  return row != nullptr ? row->langId : kLangEnglishUS;
}

uint16_t FindResourceLanguage(const CResourceCatalog& catalog, ResourceType type, uint32_t name, uint16_t langId) {
  if (catalog.Contains(type, name, langId)) return langId;
  const uint16_t primary = DefaultSublanguage(langId);
  if (catalog.Contains(type, name, primary)) return primary;
  // The neutral choice: the desktop's language, then English, then whatever
  // language carries the resource.
  const uint16_t desktop = DesktopLanguage(catalog);
  if (catalog.Contains(type, name, desktop)) return desktop;
  if (catalog.Contains(type, name, kLangEnglishUS)) return kLangEnglishUS;
  for (const LanguageResources* lang : catalog.Languages()) {
    if (catalog.Contains(type, name, lang->langId)) return lang->langId;
  }
  return 0;
}

uint16_t FindResourceLanguage(const CResourceCatalog& catalog, ResourceType type, uint32_t name) {
  return FindResourceLanguage(catalog, type, name, CLangId::Get());
}

}  // namespace trellis
