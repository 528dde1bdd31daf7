// The process locale of the fuzz targets that read 8-bit text. The ANSI
// code page is the locale's charset: the targets of CSV text take the
// locale from their input, so that the files are read through iconv in the
// charsets users' desktops run in, as well as in UTF-8.
#pragma once
#include <iconv.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace fuzzinput {

// Locales as LANG names them on the desktops the product meets, with a
// plain C locale and one without a charset (found, or not, by the locale's
// own data) among them.
inline constexpr const char* kLocales[] = {
    "C",
    "en_US.UTF-8",
    "de_DE.ISO-8859-1",
    "de_DE.ISO-8859-15@euro",
    "fr_FR.CP1252",
    "pl_PL.ISO-8859-2",
    "ru_RU.KOI8-R",
    "ru_RU.CP1251",
    "el_GR.ISO-8859-7",
    "tr_TR.ISO-8859-9",
    "he_IL.CP1255",
    "ja_JP.SJIS",
    "ja_JP.EUC-JP",
    "ja_JP.ISO-2022-JP",
    "ko_KR.EUC-KR",
    "zh_CN.GB18030",
    "zh_TW.BIG5",
    "vi_VN.TCVN",
    "th_TH.TIS-620",
    "xx_XX.UTF-16",
    "de_DE",
    "POSIX",
    "xx_XX.NO-SUCH-CHARSET",
    "en_US.utf8",
};

// glibc loads a charset's module with the first converter of it and
// unloads it when the last one is closed; the readers under test make and
// drop converters as they go, so that every input would load the modules
// again, which costs more than the reading. Converters held open for the
// whole process keep the modules of `charsets` loaded; nothing converts
// through them.
template <typename Names>
void HoldCharsetModules(const Names& charsets) {
  // Reachable to the end, so that the leak check does not count them.
  static auto* const held = new std::vector<iconv_t>();
  for (const auto& entry : charsets) {
    const std::string name(entry);
    for (const iconv_t cd : {iconv_open("UTF-16LE", name.c_str()), iconv_open(name.c_str(), "UTF-16LE")}) {
      if (cd != reinterpret_cast<iconv_t>(-1)) held->push_back(cd);  // NOLINT(performance-no-int-to-ptr)
    }
  }
}

// The charsets of the locales below.
inline void HoldLocaleCharsetModules() {
  static const bool held = [] {
    std::string names[std::size(kLocales)];
    for (size_t i = 0; i < std::size(kLocales); ++i) {
      const std::string locale = kLocales[i];
      const size_t dot = locale.find('.');
      if (dot != std::string::npos) names[i] = locale.substr(dot + 1, locale.find('@') - dot - 1);
    }
    HoldCharsetModules(names);
    return true;
  }();
  (void)held;
}

// The locale `pick` names, for the rest of the process (each input sets
// its own).
inline void UseLocale(uint8_t pick) {
  HoldLocaleCharsetModules();
  unsetenv("LC_CTYPE");
  unsetenv("LANG");
  setenv("LC_ALL", kLocales[pick % std::size(kLocales)], 1);
}

}  // namespace fuzzinput
