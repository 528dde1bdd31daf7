// The end of the user's session reaches a desktop program as SIGTERM or
// SIGHUP; the program wants to save its state then, as it does when it is
// told to exit. The signals are turned into bytes on a pipe that the
// program's event loop watches.
#pragma once

namespace platform {

// Installs handlers for SIGTERM, SIGHUP and SIGINT once; returns the
// descriptor that becomes readable when one of them arrives (-1 on
// failure). Read it with DrainTerminationSignals.
int WatchTerminationSignals();
void DrainTerminationSignals();

}  // namespace platform
