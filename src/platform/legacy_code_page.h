// The Windows code page that files of the user's language are written in
// when they are not Unicode: what a spreadsheet or a mail program on a
// Windows computer of that language saves as "ANSI".
#pragma once
#include <string>
#include <string_view>

namespace platform {

// The iconv name of the Windows code page of the language of a locale name
// ("de_DE.UTF-8" -> "WINDOWS-1252", "pl_PL" -> "WINDOWS-1250", "ru_RU.UTF-8"
// -> "WINDOWS-1251"); Western Europe's WINDOWS-1252 for C, POSIX and
// languages without a code page of their own.
std::string LegacyCodePageOfLocaleName(std::string_view locale);

// The same for the process locale (LC_ALL, LC_CTYPE or LANG).
std::string LegacyCodePageOfLocale();

}  // namespace platform
