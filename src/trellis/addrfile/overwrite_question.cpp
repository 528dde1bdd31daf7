#include "trellis/addrfile/cgad_util.h"
#include "trellis/l10n/message_box.h"

namespace trellis {

bool AskOverwriteWithMessageBox() {
  return L10nMessageBox(IDS_OVERWRITE_FILE, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

}  // namespace trellis
