// The library's resources as one catalog: the shared templates and the 14
// languages' texts. Lookups take a catalog so that tests can hand in their
// own resources.
#pragma once
#include <cstdint>
#include <span>

#include "dialogkit/resource_types.h"

namespace trellis {

// Resource types that the language lookup distinguishes.
enum class ResourceType : uint8_t {
  Dialog,       // a dialog template, by template number
  DialogInit,   // a dialog's init data, by template number
  StringBlock,  // a block of 16 strings, by block number (id / 16 + 1)
};

class CResourceCatalog {
 public:
  CResourceCatalog(std::span<const DialogTemplate> templates, std::span<const LanguageResources* const> languages);

  // The library's own resources.
  static const CResourceCatalog& Library();

  const DialogTemplate* FindTemplate(int id) const;
  const LanguageResources* FindLanguage(uint16_t langId) const;
  std::span<const LanguageResources* const> Languages() const { return m_languages; }

  // True when language `langId` carries the resource.
  bool Contains(ResourceType type, uint32_t name, uint16_t langId) const;

  // The texts of a template in one language; null when it has none.
  const DialogTexts* FindTexts(const LanguageResources& lang, int templateId) const;

 private:
  std::span<const DialogTemplate> m_templates;
  std::span<const LanguageResources* const> m_languages;
};

// The languages the library carries, in the order of their identifiers.
extern const LanguageResources kResourcesCs;  // 1029 Czech
extern const LanguageResources kResourcesDa;  // 1030 Danish
extern const LanguageResources kResourcesDe;  // 1031 German
extern const LanguageResources kResourcesEn;  // 1033 English (United States)
extern const LanguageResources kResourcesFr;  // 1036 French
extern const LanguageResources kResourcesHu;  // 1038 Hungarian
extern const LanguageResources kResourcesIt;  // 1040 Italian
extern const LanguageResources kResourcesNl;  // 1043 Dutch
extern const LanguageResources kResourcesPl;  // 1045 Polish
extern const LanguageResources kResourcesPt;  // 1046 Portuguese (Brazil)
extern const LanguageResources kResourcesRu;  // 1049 Russian
extern const LanguageResources kResourcesSv;  // 1053 Swedish
extern const LanguageResources kResourcesTr;  // 1055 Turkish
extern const LanguageResources kResourcesEs;  // 3082 Spanish (modern sort)

}  // namespace trellis
