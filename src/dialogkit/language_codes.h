// The 14 languages of the product and their names: the Windows language
// identifier the library's resources carry, the ISO 639-1 code that POSIX
// locale names begin with, and the three-letter code of the launcher's
// resource files and of the editor's install data ("RDKLANG"). The rows
// stand in the launcher's search order, English first.
//
// Header only: the launcher, the library and the small install programs
// share these names without linking each other.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trellis {

struct LanguageCode {
  uint16_t langId;
  const char* iso639;  // "de"
  const char* code;    // "ger" (Brazilian Portuguese is "epo")
};

inline constexpr LanguageCode kLanguageCodes[] = {
    {1033, "en", "eng"}, {1030, "da", "dan"}, {1031, "de", "ger"}, {3082, "es", "spa"}, {1036, "fr", "fre"},
    {1040, "it", "ita"}, {1043, "nl", "dut"}, {1053, "sv", "swe"}, {1046, "pt", "epo"}, {1049, "ru", "rus"},
    {1038, "hu", "hun"}, {1029, "cs", "cze"}, {1045, "pl", "pol"}, {1055, "tr", "tur"},
};

// The row of a POSIX locale name ("ll", "ll_CC", "ll_CC.charset@modifier":
// only the language decides, "de_CH.UTF-8" is German); null for "C",
// "POSIX" and languages the product does not speak.
inline const LanguageCode* LanguageOfLocaleName(std::string_view name) {
  const std::string_view language = name.substr(0, name.find_first_of("_.@-"));
  for (const LanguageCode& row : kLanguageCodes) {
    if (language == row.iso639) return &row;
  }
  return nullptr;
}

// The language a user or a system asks for, as the C library's message
// lookup reads the variables: the first entry of the colon list LANGUAGE
// that names a language `accept` takes, else the first of LC_ALL,
// LC_MESSAGES and LANG that is set, when it names one; else null.
// `value(name)` gives a variable's value, nothing or an empty text when it
// is not set.
template <class Value, class Accept>
const LanguageCode* PreferredLanguage(Value&& value, Accept&& accept) {
  const auto text = [&](const char* name) -> std::string {
    const std::optional<std::string> v = value(name);
    return v ? *v : std::string();
  };
  const std::string list = text("LANGUAGE");
  std::string_view rest(list);
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const LanguageCode* row = LanguageOfLocaleName(rest.substr(0, colon));
    if (row != nullptr && accept(*row)) return row;
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string v = text(name);
    if (v.empty()) continue;
    const LanguageCode* row = LanguageOfLocaleName(v);
    return row != nullptr && accept(*row) ? row : nullptr;
  }
  return nullptr;
}

}  // namespace trellis
