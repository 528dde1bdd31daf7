// The per-user runtime folder that toolkits expect in XDG_RUNTIME_DIR. A
// login session has one; a cron job, a container or a `su` shell often has
// not, and Qt then complains on standard error and guesses one itself.
#pragma once
#include <string>

namespace platform {

// Makes sure XDG_RUNTIME_DIR names a folder that only this user can enter:
// when it is unset or unusable, a private folder below the temporary folder
// is made (or reused when it is already ours and private) and the variable
// set to it for this process. Returns the folder, empty when none could be
// made. Call before any other thread reads the environment.
std::string EnsurePrivateRuntimeDir();

}  // namespace platform
