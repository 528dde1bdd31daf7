// Shared by the CSV tests: a test folder whose process locale (the ANSI code
// page) is plain C, that is UTF-8, unless a test chooses another.
#pragma once
#include "testing/test_folder.h"

namespace trellis::testing {

class CsvTestDir : public CTestFolder {
 public:
  CsvTestDir() { Env().SetLocale("C"); }
};

}  // namespace trellis::testing
