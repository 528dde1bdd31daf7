// Helpers of the tests that show the library's windows.
#pragma once
#include <QString>
#include <ostream>

#include "testing/scoped_env.h"

namespace trellis {

// Set in a child test process that must start without the host's
// application object (to see what an unattended caller sees).
constexpr char kNoHostApplicationVariable[] = "TRELLIS_L10N_TEST_NO_HOST_APP";

}  // namespace trellis

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
