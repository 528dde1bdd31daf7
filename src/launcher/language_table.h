// The languages the launcher speaks, and the one the companion editor was
// installed in: its three-letter code names the launcher's resource file
// and decides the size of the captions under the buttons.
#pragma once
#include <QString>
#include <cstdint>
#include <span>

namespace launcher {

struct CLanguageRow {
  const char* code;      // "eng", "ger", ... (Brazilian Portuguese is "epo")
  uint16_t langId;       // Windows language identifier
  int captionPointSize;  // of the captions under the buttons
};

// The table in search order; its first row (English) is the default.
std::span<const CLanguageRow> LanguageTable();

// The row of the editor's language: HKEY_LOCAL_MACHINE "Software\Varno\Roster
// Desk" "RDKLANG" (at most three letters, any case); the first row when the
// key or value is missing, too long or names no row.
const CLanguageRow& LookupLanguage();

// The row of `code` compared exactly after lower-casing; the first row when
// none matches.
const CLanguageRow& LanguageOfCode(const QString& code);

// "LauncherRes_%s.rcc" with the row's code.
QString ResourceFileName(const CLanguageRow& row);

}  // namespace launcher
