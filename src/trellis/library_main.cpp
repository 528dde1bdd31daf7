// Load and unload of libtrellis.so: the application object's set-up and
// clean-up, and the services only the whole library wires together.
#include "platform/ui/desktop_open.h"
#include "trellis/core/ctrellis_app.h"
#include "trellis/core/dump_log.h"
#include "trellis/l10n/log_error_box.h"

namespace {

struct LibraryLifetime {
  LibraryLifetime() {
    trellis::CTRELLISApp& app = trellis::AfxGetApp();
    app.SetHelpOpener([](const trellis::HelpRequest& request) { platform::OpenWithDesktop(request.path); });
    trellis::g_DumpLog.SetFileErrorHandler(&trellis::ShowLogErrorBox);
    app.InitInstance(reinterpret_cast<const void*>(&Anchor));
  }
  ~LibraryLifetime() { trellis::AfxGetApp().ExitInstance(); }
  static void Anchor() {}
};

// Constructed when the library is loaded, destroyed when it is unloaded.
const LibraryLifetime g_lifetime;

}  // namespace
