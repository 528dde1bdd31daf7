#include "trellis/l10n/platform_texts.h"

#include "trellis/l10n/language_lookup.h"

namespace trellis {

const PlatformTexts& L10nPlatformTexts(const CResourceCatalog& catalog) {
  static constexpr PlatformTexts kFallback{u"OK", u"Cancel", u"< &Back", u"&Next >", u"Finish", u"&Help"};
  // String 70, the message box caption, decides.
  const uint16_t lang = FindResourceLanguage(catalog, ResourceType::StringBlock, 70 / 16 + 1);
  const LanguageResources* resources = lang ? catalog.FindLanguage(lang) : nullptr;
  return resources ? resources->platform : kFallback;
}

}  // namespace trellis
