#include "platform/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "platform/environment.h"

namespace platform {

namespace {

std::string Variable(const char* name) { return platform::GetEnv(name).value_or(std::string()); }

// The XDG rules ignore a relative value.
std::string XdgFolder(const char* name, const char* fallbackBelowHome) {
  std::string value = Variable(name);
  if (!value.empty() && value.front() == '/') return value;
  const std::string home = HomeDirectory();
  if (home.empty()) return std::string();
  return home + "/" + fallbackBelowHome;
}

}  // namespace

std::string HomeDirectory() {
  std::string home = Variable("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    home = found->pw_dir;
  }
  return home;
}

std::string XdgConfigHome() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

std::string XdgDataHome() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

std::string XdgStateHome() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }

std::string WinIniPath() {
  const std::string registryDir = Variable("VARNO_REGISTRY_DIR");
  if (!registryDir.empty()) return registryDir + "/win.ini";
  const std::string config = XdgConfigHome();
  return (config.empty() ? std::string(".") : config) + "/varno/win.ini";
}

}  // namespace platform
