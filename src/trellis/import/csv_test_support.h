// Shared by the CSV tests: a temporary folder that the environment points
// at, and a scoped choice of the process locale (the ANSI code page).
#pragma once
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "trellis/core/temp_dir.h"

namespace trellis::testing {

// Saves the given environment variables and restores them when destroyed.
class ScopedEnv {
 public:
  ScopedEnv() = default;
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;
  ~ScopedEnv() {
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }
  void Set(const std::string& name, const std::optional<std::string>& value) {
    const char* old = std::getenv(name.c_str());
    m_saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
  // The ANSI code page becomes the charset of `locale` ("de_DE.ISO-8859-1").
  void SetLocale(const std::string& locale) {
    Set("LC_ALL", std::nullopt);
    Set("LC_CTYPE", std::nullopt);
    Set("LANG", locale);
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// A temporary folder with every location the library might touch inside it.
class CsvTestDir : public TempDir {
 public:
  CsvTestDir() {
    for (const char* var : {"WINDIR", "VARNO_REGISTRY_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                            "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
      m_env.Set(var, Path());
    }
    m_env.Set("SKOLDRIN_STATE", File("device.state"));
    m_env.SetLocale("C");  // ANSI is UTF-8 unless a test says otherwise
  }
  ScopedEnv& Env() { return m_env; }

 private:
  ScopedEnv m_env;
};

}  // namespace trellis::testing
