// The install data of Roster Desk in the machine's registry, as the
// companions' installer wrote it on Windows and the launcher reads it:
// "Software\Varno\Roster Desk" "RDKLANG", the language the editor was
// installed in, and its key "QMVTZD" with "RDKNAME" (the editor) and
// "SCHNAME" (the scanning application).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace installdata {

inline constexpr char kEditorKey[] = "Software\\Varno\\Roster Desk";
inline constexpr char kInstallKey[] = "Software\\Varno\\Roster Desk\\QMVTZD";
// The launcher reads each path into room for 260 characters.
inline constexpr size_t kLongestPath = 260;

struct InstallData {
  std::string editor;                   // full path of roster-desk
  std::string scanner;                  // full path of quorin-scan
  std::optional<std::string> language;  // "ger"; none: RDKLANG is removed
};

// The language of the system as /etc/default/locale (its text) sets it
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as the C library weighs them), as
// the three-letter code of one of the product's 14 languages; none for
// "C", "POSIX", other languages or no setting.
std::optional<std::string> SystemLanguage(std::string_view localeFile);

// What is wrong with a path for the install data (empty when nothing): it
// must be absolute and fit the launcher's 260 characters.
std::string CheckPath(const std::string& path);

// Writes the three values into the machine's registry file, keeping every
// other value in it; 0 or the Windows code of the failure (the registry
// logs why on stderr).
uint32_t Write(const InstallData& data);

}  // namespace installdata
