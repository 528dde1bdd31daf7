// Whether a descriptor is a terminal: binary data is not sent to one, where
// it would only garble the screen (or run escape sequences it happens to hold).
#pragma once

namespace platform {

bool IsTerminal(int fd);

}  // namespace platform
