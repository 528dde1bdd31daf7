// GetWindowsDirectory on this platform: where the device drivers are
// installed (twain_32/<product>/...).
#pragma once
#include <string>

namespace platform {

// WINDIR when it is set and not empty, else the install prefix's
// lib/trellis folder chosen at build time.
std::string GetWindowsDirectory();

}  // namespace platform
