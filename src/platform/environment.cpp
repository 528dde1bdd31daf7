#include "platform/environment.h"

#include <cstdlib>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct Override {
  std::mutex mutex;
  EnvLookup lookup;
};

Override& TheOverride() {
  static Override* o = new Override;
  return *o;
}

}  // namespace

std::optional<std::string> GetEnv(const char* name) {
  {
    Override& o = TheOverride();
    std::lock_guard lock(o.mutex);
    if (o.lookup) {
      if (auto answer = o.lookup(name)) return *answer;
    }
  }
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

void SetEnvOverride(EnvLookup lookup) {
  Override& o = TheOverride();
  std::lock_guard lock(o.mutex);
  o.lookup = std::move(lookup);
}

}  // namespace platform
