// The box the diagnostic log shows once when its file cannot be written.
#pragma once

namespace trellis {

// A plain "ERROR" box with an OK button. Shown only where a window can be
// shown: on a thread without a usable application (a device worker) or in an
// unattended process it returns at once.
void ShowLogErrorBox();

}  // namespace trellis
