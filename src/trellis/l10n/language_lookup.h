// Which language's copy of a resource a window or string is taken from:
// the chosen language exactly, else its primary language's default
// sublanguage, else the language the desktop prefers among those present.
#pragma once
#include <cstdint>

#include "trellis/l10n/resource_catalog.h"

namespace trellis {

constexpr uint16_t kLangEnglishUS = 1033;

// The language (Windows identifier) whose copy of the resource is used, or 0
// when no language carries it.
uint16_t FindResourceLanguage(const CResourceCatalog& catalog, ResourceType type, uint32_t name, uint16_t langId);

// The same for the calling thread's chosen language (CLangId).
uint16_t FindResourceLanguage(const CResourceCatalog& catalog, ResourceType type, uint32_t name);

// The desktop's language as one of the library's languages: the first entry
// of LANGUAGE that names one of them, else LC_ALL, LC_MESSAGES or LANG (the
// first that is set), when it names one; else English. Read afresh on every
// call.
uint16_t DesktopLanguage(const CResourceCatalog& catalog);

// The library's language of a POSIX locale name: its language code decides
// ("de_CH.UTF-8" -> 1031); 0 when it names none of the catalog's languages
// ("C", "POSIX", "ja_JP").
uint16_t LanguageOfLocaleName(const CResourceCatalog& catalog, const char* localeName);

}  // namespace trellis
