// Helpers of the tests that show the library's windows.
#pragma once
#include <QString>
#include <cstdint>
#include <ostream>

#include "testing/scoped_env.h"
#include "trellis/l10n/string_table.h"

namespace trellis {

// Set in a child test process that must start without the host's
// application object (to see what an unattended caller sees).
constexpr char kNoHostApplicationVariable[] = "TRELLIS_L10N_TEST_NO_HOST_APP";

namespace testing {

// A text of the library's string table in English, as a window shows it.
inline QString English(uint32_t id) {
  return QString::fromStdU16String(LoadL10nString(CResourceCatalog::Library(), id, 1033));
}

}  // namespace testing

}  // namespace trellis

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
