/*
 * Chooses between the settings and log beside the module and the user's own pair. The result
 * starts with the paths beside the module, and each early return keeps them, so the two files
 * switch together or not at all.
 */
#include "trellis/core/library_files.h"

#include "platform/module.h"
#include "platform/path_info.h"
#include "platform/user_dirs.h"

namespace trellis {

namespace {

// "dir/libtrellis.so.1" -> "libtrellis": the module's name without its folder
// and extensions, as its settings file is named.
std::string BaseName(const std::string& modulePath) {
  const std::string stem = platform::ReplaceExtension(modulePath, "");
  const size_t slash = stem.find_last_of('/');
  return slash == std::string::npos ? stem : stem.substr(slash + 1);
}

}  // namespace

CLibraryFiles LibraryFilesOf(const std::string& modulePath) {
  CLibraryFiles files;
  files.settings = platform::ReplaceExtension(modulePath, ".INI");
  files.log = platform::ReplaceExtension(modulePath, ".Log");
  const std::string base = BaseName(modulePath);
  const std::string config = platform::XdgConfigHome();
  if (config.empty() || base.empty()) return files;
  files.userSettings = config + "/varno/" + base + ".INI";
  // userSettings is already filled in here, so callers learn where the file would go even when it
  // does not exist.
  if (platform::GetPathKind(files.userSettings) != platform::PathKind::file) return files;
  const std::string state = platform::XdgStateHome();
  // Without a state folder the user's settings are not used either, although the file exists.
  if (state.empty()) return files;
  files.settings = files.userSettings;
  files.log = state + "/varno/" + base + ".Log";
  files.bUsers = true;
  return files;
}

}  // namespace trellis
