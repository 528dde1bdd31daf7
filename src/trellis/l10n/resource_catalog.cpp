#include "trellis/l10n/resource_catalog.h"

#include "trellis/l10n/dialog_templates.h"

namespace trellis {
namespace {

const LanguageResources* const kLibraryLanguages[] = {
    &kResourcesCs, &kResourcesDa, &kResourcesDe, &kResourcesEn, &kResourcesFr, &kResourcesHu, &kResourcesIt,
    &kResourcesNl, &kResourcesPl, &kResourcesPt, &kResourcesRu, &kResourcesSv, &kResourcesTr, &kResourcesEs,
};

}  // namespace

CResourceCatalog::CResourceCatalog(std::span<const DialogTemplate> templates,
                                   std::span<const LanguageResources* const> languages)
    : m_templates(templates), m_languages(languages) {}

const CResourceCatalog& CResourceCatalog::Library() {
  static const CResourceCatalog catalog(LibraryDialogTemplates(), kLibraryLanguages);
  return catalog;
}

const DialogTemplate* CResourceCatalog::FindTemplate(int id) const {
  for (const DialogTemplate& t : m_templates) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

const LanguageResources* CResourceCatalog::FindLanguage(uint16_t langId) const {
  for (const LanguageResources* lang : m_languages) {
    if (lang->langId == langId) return lang;
  }
  return nullptr;
}

const DialogTexts* CResourceCatalog::FindTexts(const LanguageResources& lang, int templateId) const {
  for (const DialogTexts& texts : lang.dialogs) {
    if (texts.templateId == templateId) return &texts;
  }
  return nullptr;
}

bool CResourceCatalog::Contains(ResourceType type, uint32_t name, uint16_t langId) const {
  const LanguageResources* lang = FindLanguage(langId);
  if (!lang) return false;
  switch (type) {
    case ResourceType::Dialog: return FindTemplate(static_cast<int>(name)) && FindTexts(*lang, static_cast<int>(name));
    case ResourceType::DialogInit: {
      const DialogTexts* texts = FindTexts(*lang, static_cast<int>(name));
      return texts && !texts->initData.empty();
    }
    case ResourceType::StringBlock:
      for (const StringEntry& s : lang->strings) {
        if (s.id / 16 + 1 == name) return true;
      }
      return false;
  }
  return false;
}

}  // namespace trellis
