#include "testing/scoped_env.h"

#include <stdlib.h>

namespace trellis::testing {

ScopedEnv::~ScopedEnv() {
  for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
    if (it->second) {
      ::setenv(it->first.c_str(), it->second->c_str(), 1);
    } else {
      ::unsetenv(it->first.c_str());
    }
  }
}

void ScopedEnv::Set(const std::string& name, const std::optional<std::string>& value) {
  const char* old = ::getenv(name.c_str());
  m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  if (value) {
    ::setenv(name.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name.c_str());
  }
}

void ScopedEnv::SetLocale(const std::string& locale) {
  Set("LC_ALL", std::nullopt);
  Set("LC_CTYPE", std::nullopt);
  Set("LANG", locale);
}

}  // namespace trellis::testing
