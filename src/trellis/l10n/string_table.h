// Strings of the library's string table in the calling thread's language.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "trellis/l10n/resource_catalog.h"

namespace trellis {

// The buffer a string is loaded into holds 1024 units, its NUL included.
constexpr size_t kStringBufferUnits = 1024;

// The text of string `id` found with the language lookup; empty when the
// string does not exist. At most 1023 units, as the 1024-unit buffer holds.
std::u16string LoadL10nString(uint32_t id);

// The same for a given language and catalog (the calling thread's language
// is not consulted).
std::u16string LoadL10nString(const CResourceCatalog& catalog, uint32_t id, uint16_t langId);

// What a 1024-unit string buffer keeps of `text`: its first 1023 units.
std::u16string FitStringBuffer(std::u16string_view text);

}  // namespace trellis
