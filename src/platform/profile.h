// Reader for Windows-style INI settings files (GetPrivateProfileInt).
#pragma once
#include <string>
#include <string_view>

namespace platform {

// Section and key names compare without regard to case. Values are decimal
// or 0x-prefixed hexadecimal integers, optionally signed; anything else, and
// a missing file, section or key, yields the default. Like Windows, a value
// that starts with digits and continues with other text takes the digits.
class CProfile {
 public:
  explicit CProfile(std::string path) : m_path(std::move(path)) {}

  int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
  // Raw text of a key, trimmed; `found` tells whether it was present.
  std::string GetString(std::string_view section, std::string_view key,
                        const std::string& defaultValue, bool* found = nullptr) const;

  const std::string& Path() const { return m_path; }

  // Parsing on a text held in memory, for callers and fuzzing that already have the bytes.
  static std::string Lookup(std::string_view text, std::string_view section,
                            std::string_view key, bool* found);
  static bool ParseInt(std::string_view value, int* out);

 private:
  std::string m_path;
};

}  // namespace platform
