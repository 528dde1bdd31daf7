// GetWindowsDirectory on this platform: where the device drivers are
// installed (twain_32/<product>/...).
#pragma once
#include <string>

namespace platform {

// WINDIR when it is set and not empty, else the trellis folder beside the
// library when an installed tree has one, else the install prefix's
// lib/trellis folder chosen at build time.
std::string GetWindowsDirectory();

// The module whose folder an installed tree's driver is looked for beside:
// by default the one holding this code. A program that talks to the driver
// on the library's behalf passes an address inside the library, so that
// both find the same driver.
void SetWindowsDirectoryAnchor(const void* addressInLibrary);

}  // namespace platform
