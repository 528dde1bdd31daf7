// Settings files are edited by hand and may hold anything: the INI reader
// must answer every lookup without crashing, and the integer parser must
// accept whatever text a lookup returns.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  static constexpr struct {
    const char* section;
    const char* key;
  } kLookups[] = {
      {"DumpLog", "Level"},      {"DumpLog", "Category"}, {"DumpLog", "TimeStamp"},
      {"Device", "ScrambleKey"}, {"Backup", "Key"},       {"", ""},
  };
  for (const auto& l : kLookups) {
    bool found = false;
    const std::string value = platform::CProfile::Lookup(text, l.section, l.key, &found);
    if (!found && !value.empty()) __builtin_trap();
    int n = 0;
    platform::CProfile::ParseInt(value, &n);
  }

  // Names taken from the input itself reach the matching code paths that
  // fixed names rarely do.
  const size_t nl = text.find('\n');
  if (nl != std::string_view::npos) {
    const std::string_view names = text.substr(0, nl);
    const size_t eq = names.find('=');
    bool found = false;
    const std::string value = platform::CProfile::Lookup(
        text.substr(nl + 1), names.substr(0, eq), eq == std::string_view::npos ? names : names.substr(eq + 1), &found);
    int n = 0;
    platform::CProfile::ParseInt(value, &n);
  }
  int n = 0;
  platform::CProfile::ParseInt(text, &n);
  return 0;
}
