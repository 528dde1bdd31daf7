// The exported import function: a thin translation to RunImportWizard. The
// caller's book is held for the whole run of the wizard, so a deletion
// meanwhile (from the caller's event loop) waits until the call returns.
#include "platform/text.h"
#include "trellis/core/dump_log.h"
#include "trellis/core/export_guard.h"
#include "trellis/core/handle_registry.h"
#include "trellis/import/cimport_wizard.h"

extern "C" TRELLIS_API uint32_t Abif_Import(uint32_t sourceType, const char16_t* sourcePath, uint32_t destination,
                                            void* book, uint32_t options) {
  return trellis::WithBooks(
      [&](trellis::CAbifData& data) {
        trellis::g_DumpLog.Info(trellis::LOG_IMP, "Abif_Import: Start\n");
        const uint32_t rc = trellis::GuardedCall([&] {
          const std::u16string_view path(sourcePath != nullptr ? sourcePath : u"", platform::Utf16Length(sourcePath));
          return trellis::RunImportWizard(sourceType, path, destination, data, options);
        });
        trellis::g_DumpLog.Result(rc == 0, trellis::LOG_IMP, "Abif_Import: End(0x%x)\n", rc);
        return rc;
      },
      book);
}
