// Environment variables set for the lifetime of a guard and restored after,
// so one test's settings never leak into the next.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trellis::testing {

class ScopedEnv {
 public:
  ScopedEnv() = default;
  // One variable; a null value unsets it.
  ScopedEnv(const char* name, const char* value) {
    Set(name, value ? std::optional<std::string>(value) : std::nullopt);
  }
  ~ScopedEnv();
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  // Sets (or, with nullopt, unsets) `name`; the first value seen is restored.
  void Set(const std::string& name, const std::optional<std::string>& value);
  // The ANSI code page becomes the charset of `locale` ("de_DE.ISO-8859-1"):
  // LC_ALL and LC_CTYPE are cleared so that LANG decides.
  void SetLocale(const std::string& locale);

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

}  // namespace trellis::testing
