#include "library_settings.h"

#include "platform/windows_dir.h"
#include "trellis/core/ctrellis_app.h"
#include "trellis/trellis.h"

namespace cli {

void UseTheLibrarysSettings() {
  const void* inLibrary = reinterpret_cast<const void*>(&Abif_Initialize);
  platform::SetWindowsDirectoryAnchor(inLibrary);
  trellis::AfxGetApp().UseModule(inLibrary);
}

}  // namespace cli
