#include "trellis/l10n/language_lookup.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/environment.h"
#include "trellis/l10n/clang_id.h"

namespace trellis {
namespace {

// The default sublanguage of a language's primary language.
constexpr uint16_t DefaultSublanguage(uint16_t langId) { return static_cast<uint16_t>((langId & 0x3FF) | 0x400); }

// ISO 639-1 codes of the languages the library can carry, with the Windows
// identifier of their default form.
struct IsoLanguage {
  const char* code;
  uint16_t langId;
};
constexpr IsoLanguage kIsoLanguages[] = {
    {"cs", 1029}, {"da", 1030}, {"de", 1031}, {"en", 1033}, {"fr", 1036}, {"hu", 1038}, {"it", 1040},
    {"nl", 1043}, {"pl", 1045}, {"pt", 1046}, {"ru", 1049}, {"sv", 1053}, {"tr", 1055}, {"es", 3082},
};

std::optional<std::string> NonEmptyEnv(const char* name) {
  std::optional<std::string> value = platform::GetEnv(name);
  if (value && value->empty()) value.reset();
  return value;
}

}  // namespace

uint16_t LanguageOfLocaleName(const CResourceCatalog& catalog, const char* localeName) {
  if (!localeName) return 0;
  std::string_view name(localeName);
  // "ll", "ll_CC", "ll_CC.charset@modifier": only the language decides.
  const size_t end = name.find_first_of("_.@-");
  const std::string_view code = name.substr(0, end);
  for (const IsoLanguage& iso : kIsoLanguages) {
    if (code == iso.code && catalog.FindLanguage(iso.langId)) return iso.langId;
  }
  return 0;
}

uint16_t DesktopLanguage(const CResourceCatalog& catalog) {
  if (const std::optional<std::string> list = NonEmptyEnv("LANGUAGE")) {
    std::string_view rest(*list);
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      const std::string entry(rest.substr(0, colon));
      if (uint16_t lang = LanguageOfLocaleName(catalog, entry.c_str())) return lang;
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const std::optional<std::string> value = NonEmptyEnv(var)) {
      if (uint16_t lang = LanguageOfLocaleName(catalog, value->c_str())) return lang;
      break;
    }
  }
  return kLangEnglishUS;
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
