// Every test of this program runs with its own temporary home for the
// desktop's files and with the application object a host would have.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "trellis/l10n/testing/modal_driver.h"
#include "trellis/l10n/testing/test_support.h"

namespace trellis {
namespace {

class CL10nTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    m_dir = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_dir->isValid());
    const QByteArray root = m_dir->path().toUtf8();
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
                             "WINDIR", "VARNO_REGISTRY_DIR", "SKOLDRIN_STATE"}) {
      const QByteArray path = root + "/" + name;
      QDir().mkpath(QString::fromUtf8(path));
      qputenv(name, path);
    }
    QFile::setPermissions(QString::fromUtf8(root + "/XDG_RUNTIME_DIR"), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner);
    // The translations are checked against the desktop's language where the
    // neutral choice decides; tests set it explicitly.
    qunsetenv("LANGUAGE");
    qputenv("LANG", "C.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    if (!qEnvironmentVariableIsSet(kNoHostApplicationVariable)) testing::TestApplication();
  }
  void TearDown() override { m_dir.reset(); }

 private:
  std::unique_ptr<QTemporaryDir> m_dir;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new CL10nTestEnvironment);

}  // namespace
}  // namespace trellis

// Fontconfig keeps a cache for the life of the process that it never frees;
// the leak checker of sanitizer builds is told so.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
