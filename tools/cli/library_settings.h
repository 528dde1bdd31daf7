// The command runs some of the library's work in its own process image
// (the device report, the import wizard with its report of skipped
// entries), because the library's interface has no function for it. That
// code must use what the library uses: its settings file, its log and the
// driver found beside it.
#pragma once

namespace cli {

void UseTheLibrarysSettings();

}  // namespace cli
