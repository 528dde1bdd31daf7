#include "trellis/l10n/log_error_box.h"

#include "trellis/l10n/message_box.h"

namespace trellis {

void ShowLogErrorBox() { L10nMessageBoxText(u"ERROR", MB_OK); }

}  // namespace trellis
