#include "trellis/addrfile/cgad_util.h"
#include "trellis/l10n/message_box.h"

namespace trellis {

// String 1: "The file will be overwritten. Are you sure?"
constexpr uint32_t kOverwriteQuestion = 1;

bool AskOverwriteWithMessageBox() {
  return L10nMessageBox(kOverwriteQuestion, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK;
}

}  // namespace trellis
