// For test programs that open windows: every test runs with its own
// temporary home for the desktop's files, the desktop's language neutral
// (tests that depend on it set it themselves), and the application object a
// host would have. A program registers it once:
//
//   const auto* const kEnvironment =
//       ::testing::AddGlobalTestEnvironment(new trellis::testing::CDesktopTestEnvironment);
#pragma once
#include <gtest/gtest.h>

#include <QtGlobal>
#include <memory>
#include <optional>

#include "testing/modal_driver.h"
#include "testing/qt_test_support.h"
#include "testing/test_folder.h"

namespace trellis::testing {

class CDesktopTestEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // A death-test child runs the program again inside the parent's test
    // folder and environment, and ends without tearing down: it makes no
    // folder of its own that would be left behind.
    if (qEnvironmentVariableIsSet(kNoHostApplicationVariable)) return;
    m_folder = std::make_unique<CTestFolder>();
    ScopedEnv& env = m_folder->Env();
    env.Set("LANGUAGE", std::nullopt);
    env.Set("LANG", "C.UTF-8");
    env.Set("LC_ALL", std::nullopt);
    env.Set("LC_MESSAGES", std::nullopt);
    TestApplication();
  }
  void TearDown() override { m_folder.reset(); }

 private:
  std::unique_ptr<CTestFolder> m_folder;
};

}  // namespace trellis::testing
