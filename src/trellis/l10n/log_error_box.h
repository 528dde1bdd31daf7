// The plain "ERROR" box the diagnostic log shows once when it cannot write.
#pragma once

namespace trellis {

void ShowLogErrorBox();

}  // namespace trellis
