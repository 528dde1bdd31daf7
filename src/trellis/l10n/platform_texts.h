// The texts of the platform's own buttons (message boxes, the wizard sheet)
// in the calling thread's language.
#pragma once
#include "trellis/l10n/resource_catalog.h"

namespace trellis {

// The platform texts of the language the string table is taken from, so a
// message box's buttons speak the language of its text.
const PlatformTexts& L10nPlatformTexts(const CResourceCatalog& catalog = CResourceCatalog::Library());

}  // namespace trellis
