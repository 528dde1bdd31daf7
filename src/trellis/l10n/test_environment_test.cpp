// Every test of this program runs with its own temporary home for the
// desktop's files and with the application object a host would have.
#include <gtest/gtest.h>

#include "testing/desktop_test_environment.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new trellis::testing::CDesktopTestEnvironment);

}  // namespace

// Fontconfig keeps a cache for the life of the process that it never frees;
// the leak checker of sanitizer builds is told so.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
