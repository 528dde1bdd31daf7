#include "platform/windows_dir.h"

#include <cstdlib>

#ifndef TRELLIS_DEFAULT_WINDIR
#define TRELLIS_DEFAULT_WINDIR "/usr/local/lib/trellis"
#endif

namespace platform {

std::string GetWindowsDirectory() {
  const char* dir = std::getenv("WINDIR");
  if (dir != nullptr && *dir != '\0') return dir;
  return TRELLIS_DEFAULT_WINDIR;
}

}  // namespace platform
