// Library set-up exports of the application object.
#include "trellis/core/ctrellis_app.h"
#include "trellis/core/export_guard.h"

extern "C" TRELLIS_API uint32_t Abif_SetHelpFileName(const char16_t* path) {
  trellis::GuardedCall([&] {
    trellis::AfxGetApp().SetHelpFileName(path);
    return 0u;
  });
  return 0;
}
