// Settings the device tests share with every test process that shows the
// library's dialogs.

// Fontconfig keeps a cache for the life of the process that it never frees;
// the leak checker of sanitizer builds is told so.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
