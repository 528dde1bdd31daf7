// The process environment as the code above the platform layer sees it.
// Tests can put a fixed environment in front of the real one.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The value of environment variable `name`, or nothing when it is unset.
std::optional<std::string> GetEnv(const char* name);

// For tests: every GetEnv asks `lookup` first; a lookup answering nothing
// falls through to the real environment. An empty function removes it.
using EnvLookup = std::function<std::optional<std::optional<std::string>>(const std::string& name)>;
void SetEnvOverride(EnvLookup lookup);

}  // namespace platform
