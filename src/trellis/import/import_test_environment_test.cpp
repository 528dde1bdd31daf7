// Every test of this program runs with its own temporary home for the
// desktop's files and with the application object a host would have.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>
#include <optional>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "testing/test_folder.h"

namespace trellis {
namespace {

class CImportTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // A death-test child runs this program again inside the parent's test
    // folder and environment, and ends without tearing down: it makes no
    // folder of its own that would be left behind.
    if (qEnvironmentVariableIsSet(kNoHostApplicationVariable)) return;
    m_folder = std::make_unique<testing::CTestFolder>();
    testing::ScopedEnv& env = m_folder->Env();
    env.Set("LANGUAGE", std::nullopt);
    env.Set("LANG", "C.UTF-8");
    env.Set("LC_ALL", std::nullopt);
    env.Set("LC_MESSAGES", std::nullopt);
    testing::TestApplication();
  }
  void TearDown() override { m_folder.reset(); }

 private:
  std::unique_ptr<testing::CTestFolder> m_folder;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new CImportTestEnvironment);

}  // namespace
}  // namespace trellis

// Fontconfig keeps a cache for the life of the process that it never frees.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
