// Helpers shared by the tests of the localised dialogs.
#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <optional>
#include <ostream>

namespace trellis {

// Set in a child test process that must start without the host's
// application object (to see what an unattended caller sees).
constexpr char kNoHostApplicationVariable[] = "TRELLIS_L10N_TEST_NO_HOST_APP";

// Sets an environment variable for the lifetime of the guard.
class CScopedEnv {
 public:
  CScopedEnv(const char* name, const char* value) : m_name(name) {
    if (qEnvironmentVariableIsSet(name)) m_old = qgetenv(name);
    if (value) qputenv(name, value);
    else qunsetenv(name);
  }
  ~CScopedEnv() {
    if (m_old) qputenv(m_name, *m_old);
    else qunsetenv(m_name);
  }
  CScopedEnv(const CScopedEnv&) = delete;
  CScopedEnv& operator=(const CScopedEnv&) = delete;

 private:
  const char* m_name;
  std::optional<QByteArray> m_old;
};

}  // namespace trellis

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
