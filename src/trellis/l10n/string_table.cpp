#include "trellis/l10n/string_table.h"

#include "trellis/l10n/clang_id.h"
#include "trellis/l10n/language_lookup.h"

namespace trellis {

std::u16string FitStringBuffer(std::u16string_view text) {
  return std::u16string(text.substr(0, kStringBufferUnits - 1));
}

std::u16string LoadL10nString(const CResourceCatalog& catalog, uint32_t id, uint16_t langId) {
  // Strings are kept in blocks of 16; the lookup chooses the language of the
  // block, and a string missing from the chosen block is empty.
  const uint32_t block = id / 16 + 1;
  const uint16_t found = FindResourceLanguage(catalog, ResourceType::StringBlock, block, langId);
  const LanguageResources* lang = found ? catalog.FindLanguage(found) : nullptr;
  if (!lang) return {};
  for (const StringEntry& s : lang->strings) {
    if (s.id == id) return FitStringBuffer(s.text);
  }
  return {};
}

std::u16string LoadL10nString(uint32_t id) { return LoadL10nString(CResourceCatalog::Library(), id, CLangId::Get()); }

}  // namespace trellis
