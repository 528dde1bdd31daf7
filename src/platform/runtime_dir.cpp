#include "platform/runtime_dir.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/environment.h"

namespace platform {
namespace {

// Ours, a real folder, and closed to everyone else.
bool IsPrivateFolder(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 0077) == 0;
}

}  // namespace

std::string EnsurePrivateRuntimeDir() {
  if (const auto set = GetEnv("XDG_RUNTIME_DIR"); set && !set->empty() && IsPrivateFolder(*set)) return *set;
  const auto tmp = GetEnv("TMPDIR");
  const std::string base = tmp && !tmp->empty() && (*tmp)[0] == '/' ? *tmp : "/tmp";
  // The same name Qt would choose, so every program of the user agrees.
  std::string dir = base + "/runtime-" + std::to_string(geteuid());
  if (mkdir(dir.c_str(), 0700) != 0 && !IsPrivateFolder(dir)) {
    // Someone else's, or not private: a fresh one of our own instead.
    std::string pattern = base + "/runtime-" + std::to_string(geteuid()) + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return std::string();
    dir = pattern;
  }
  if (!IsPrivateFolder(dir)) return std::string();
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  return dir;
}

}  // namespace platform
