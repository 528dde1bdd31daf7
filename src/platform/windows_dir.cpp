#include "platform/windows_dir.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/module.h"

#ifndef TRELLIS_DEFAULT_WINDIR
#define TRELLIS_DEFAULT_WINDIR "/usr/local/lib/trellis"
#endif
#ifndef TRELLIS_WINDIR_FROM_LIBDIR
#define TRELLIS_WINDIR_FROM_LIBDIR "trellis"
#endif

namespace platform {

namespace {

void Anchor() {}

std::atomic<const void*> g_anchor{nullptr};

}  // namespace

void SetWindowsDirectoryAnchor(const void* addressInLibrary) { g_anchor.store(addressInLibrary); }

std::string GetWindowsDirectory() {
  const char* dir = std::getenv("WINDIR");
  if (dir != nullptr && *dir != '\0') return dir;
  // An installed tree that was moved or staged under another prefix (a
  // package build, an install into a home folder) keeps its driver at the
  // same place relative to the library, so look there first.
  const void* anchor = g_anchor.load();
  const std::string module = ModulePathOf(anchor != nullptr ? anchor : reinterpret_cast<const void*>(&Anchor));
  if (!module.empty()) {
    std::error_code ec;
    const auto beside = (std::filesystem::path(module).parent_path() / TRELLIS_WINDIR_FROM_LIBDIR).lexically_normal();
    if (std::filesystem::is_directory(beside / "twain_32", ec)) return beside.string();
  }
  return TRELLIS_DEFAULT_WINDIR;
}

}  // namespace platform
