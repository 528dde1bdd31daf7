// The table of the library's dialog templates (101 to 111).
#pragma once
#include <span>

#include "dialogkit/resource_types.h"

namespace trellis {

std::span<const DialogTemplate> LibraryDialogTemplates();

}  // namespace trellis
