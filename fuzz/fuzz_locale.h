// The process locale of the fuzz targets that read 8-bit text. The ANSI
// code page is the locale's charset: the targets of CSV text take the
// locale from their input, so that the files are read through iconv in the
// charsets users' desktops run in, as well as in UTF-8.
#pragma once
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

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

// The locale `pick` names, for the rest of the process (each input sets
// its own).
inline void UseLocale(uint8_t pick) {
  unsetenv("LC_CTYPE");
  unsetenv("LANG");
  setenv("LC_ALL", kLocales[pick % std::size(kLocales)], 1);
}

}  // namespace fuzzinput
