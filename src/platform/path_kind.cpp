#include "platform/path_kind.h"

#include <sys/stat.h>

namespace platform {

bool IsExistingRegularFile(const std::string& utf8Path) {
  if (utf8Path.empty()) return false;
  struct stat st {};
  return ::stat(utf8Path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
