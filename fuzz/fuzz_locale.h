// The process locale of the fuzz targets that read 8-bit text.
#pragma once
#include <stdlib.h>

namespace fuzzinput {

// The ANSI code page is the process locale's; a fuzzer runs without one, so
// every target reading 8-bit text reads it as the plain C locale, once.
inline void UseTheCLocale() {
  static const bool set = [] {
    unsetenv("LC_ALL");
    unsetenv("LC_CTYPE");
    setenv("LANG", "C", 1);
    return true;
  }();
  (void)set;
}

}  // namespace fuzzinput
