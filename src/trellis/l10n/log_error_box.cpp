#include "trellis/l10n/log_error_box.h"

#include "trellis/l10n/message_box.h"

namespace trellis {

void ShowLogErrorBox() { PlainMessageBox(u"ERROR", u"TRELLIS", MB_OK); }

}  // namespace trellis
