// The exported CSV export function: a thin translation to ExportCsv.
#include "platform/text.h"
#include "trellis/core/cabif_data.h"
#include "trellis/core/export_guard.h"
#include "trellis/core/handle_registry.h"
#include "trellis/export/csv_export.h"

// Resolves the book handle through WithBooks, then, inside GuardedCall, converts the path to UTF-8
// and runs ExportCsv, substituting an empty string for a null path and ignoring the last argument.
extern "C" TRELLIS_API uint32_t Abif_Export(const char16_t* path, uint32_t kind, void* book, uint32_t /*value*/) {
  return trellis::WithBooks(
      [&](const trellis::CAbifData& data) {
        return trellis::GuardedCall([&] {
          const std::u16string_view wide(path != nullptr ? path : u"", platform::Utf16Length(path));
          return trellis::ExportCsv(platform::Utf16ToUtf8(wide), kind, data);
        });
      },
      book);
}
