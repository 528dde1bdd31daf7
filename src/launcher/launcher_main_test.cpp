// The launcher's tests run with the application object the program has and
// never touch the user's own files: every test makes its own folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Before anything reads them: no test may see the real home.
  setenv("HOME", "/nonexistent-home", 1);
  for (const char* name : {"VARNO_REGISTRY_DIR", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) unsetenv(name);
  setenv("LANG", "C.UTF-8", 1);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}

// Fontconfig keeps a cache for the life of the process that it never frees;
// the leak checker of sanitizer builds is told so.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
