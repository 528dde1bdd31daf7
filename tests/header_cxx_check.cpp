// Compiled as C++ with every warning an error: both public headers, in
// either order, as a C++ program of someone else's includes them.
#include <type_traits>

#include "trellis/companion.h"
#include "trellis/trellis.h"

static_assert(std::is_standard_layout_v<TrellisFieldRule> && std::is_trivially_copyable_v<TrellisSkippedEntry>);
static_assert(sizeof(TrellisListCount) == 8);

int TrellisHeaderCxxCheck() {
  TrellisDeviceReport report{};
  report.cbSize = sizeof report;
  TrellisImportReport import{
      sizeof(TrellisImportReport),
      [](void* context, const TrellisSkippedEntry* entry) { *static_cast<uint32_t*>(context) += entry->reason; },
      nullptr,
      0,
      0,
      0};
  return static_cast<int>(report.cbSize + import.cbSize) + static_cast<int>(TRELLIS_KIND_COUNT);
}
