#include "platform/legacy_code_page.h"

#include <cstdlib>

namespace platform {

namespace {

struct CLanguageCodePage {
  std::string_view language;  // ISO 639-1, as locale names begin
  const char* codePage;
};

// The ANSI code pages Windows gives these languages.
constexpr CLanguageCodePage kCodePages[] = {
    {"cs", "WINDOWS-1250"}, {"hu", "WINDOWS-1250"}, {"pl", "WINDOWS-1250"}, {"sk", "WINDOWS-1250"},
    {"sl", "WINDOWS-1250"}, {"hr", "WINDOWS-1250"}, {"ro", "WINDOWS-1250"}, {"bs", "WINDOWS-1250"},
    {"sq", "WINDOWS-1250"}, {"ru", "WINDOWS-1251"}, {"uk", "WINDOWS-1251"}, {"be", "WINDOWS-1251"},
    {"bg", "WINDOWS-1251"}, {"mk", "WINDOWS-1251"}, {"sr", "WINDOWS-1251"}, {"kk", "WINDOWS-1251"},
    {"el", "WINDOWS-1253"}, {"tr", "WINDOWS-1254"}, {"az", "WINDOWS-1254"}, {"he", "WINDOWS-1255"},
    {"ar", "WINDOWS-1256"}, {"fa", "WINDOWS-1256"}, {"ur", "WINDOWS-1256"}, {"et", "WINDOWS-1257"},
    {"lv", "WINDOWS-1257"}, {"lt", "WINDOWS-1257"}, {"vi", "WINDOWS-1258"}, {"th", "CP874"},
    {"ja", "CP932"},        {"ko", "CP949"},
};

}  // namespace

std::string LegacyCodePageOfLocaleName(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  if (language == "zh") {
    // Traditional script in Taiwan and Hong Kong, simplified elsewhere.
    const bool traditional = locale.find("_TW") != std::string_view::npos ||
                             locale.find("_HK") != std::string_view::npos ||
                             locale.find("_MO") != std::string_view::npos;
    return traditional ? "CP950" : "CP936";
  }
  for (const CLanguageCodePage& c : kCodePages) {
    if (c.language == language) return c.codePage;
  }
  return "WINDOWS-1252";
}

std::string LegacyCodePageOfLocale() {
  for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(var);
    if (value != nullptr && value[0] != '\0') return LegacyCodePageOfLocaleName(value);
  }
  return LegacyCodePageOfLocaleName("C");
}

}  // namespace platform
