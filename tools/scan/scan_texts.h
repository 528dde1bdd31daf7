// What quorin-scan says when it cannot start a scanning application, in
// the 14 languages of the product.
#pragma once
#include <string_view>

namespace scan {

struct ScanTexts {
  const char* code;        // "eng", as the product names its languages
  const char* missing;     // no scanning application is installed
  const char* install;     // which packages to install, and how
  const char* notStarted;  // %1: the program, %2: why
};

// The texts of a language by its three-letter code; English for codes the
// table lacks.
const ScanTexts& TextsOf(std::string_view code);

// The texts of the user's language: the first of LANGUAGE, else LC_ALL,
// LC_MESSAGES or LANG, as the desktop sets them; English when that is none
// of the 14.
const ScanTexts& UserTexts();

}  // namespace scan
