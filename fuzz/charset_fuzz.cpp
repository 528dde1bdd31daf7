// The conversions between UTF-16 and the 8-bit charsets that CSV files,
// backup lines and vCard CHARSET= texts come in, over many charsets of
// every kind: single-byte code pages, multibyte ones, stateful ones that
// shift with escape sequences, and names iconv does not know. None of the
// conversions may crash, hang, leak or read past its input, and:
//
// - a charset's texts read the same whatever was converted before (another
//   text of the input's own in the same charset, converters of other
//   charsets made and dropped in between);
// - the locale names the charset, as the code page is found from LC_ALL,
//   and a text read through the locale reads as through the charset's name;
// - a text of a stateless charset written through the locale reads back as
//   it was, each character the charset cannot hold becoming '?' (or, where
//   a table writes two characters alike, as the one that writes the same
//   bytes);
// - a single-byte charset reads every byte on its own, and every stateless
//   charset writes a text as the characters one after another; one that
//   marks its start or shifts (UTF-7, UTF-16) reads back what it wrote.
//
// The first byte picks the charset (or, with bit 7 of the second, takes its
// name from the input up to a NUL), the second what is converted: with bit
// 0 the rest as UTF-16 units to write in the charset, else as bytes to read
// in it, the first (bits 1-6) of them read before the others.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz_locale.h"
#include "platform/text.h"

namespace {

enum class Kind {
  singleByte,  // one byte, one character: every byte reads on its own
  stateless,   // multibyte, but a character's bytes depend on it alone
  marked,      // a byte-order mark or a shift in front, characters as they are
  stateful,    // shifts and characters that combine
};

struct CCharset {
  const char* name;
  Kind kind;
};

// Charsets a CSV file or a vCard may come in; the names as users write
// them, aliases included.
constexpr CCharset kCharsets[] = {
    {"ISO-8859-1", Kind::singleByte},
    {"ISO-8859-2", Kind::singleByte},
    {"ISO-8859-5", Kind::singleByte},
    {"ISO-8859-7", Kind::singleByte},
    {"ISO-8859-8", Kind::singleByte},
    {"ISO-8859-9", Kind::singleByte},
    {"ISO-8859-15", Kind::singleByte},
    {"latin1", Kind::singleByte},
    {"windows-1250", Kind::singleByte},
    {"windows-1251", Kind::singleByte},
    {"WINDOWS-1252", Kind::singleByte},
    {"CP1253", Kind::singleByte},
    {"CP1256", Kind::singleByte},
    {"CP1257", Kind::singleByte},
    {"KOI8-R", Kind::singleByte},
    {"KOI8-U", Kind::singleByte},
    {"CP437", Kind::singleByte},
    {"CP850", Kind::singleByte},
    {"CP866", Kind::singleByte},
    {"MACINTOSH", Kind::singleByte},
    {"IBM037", Kind::singleByte},
    {"ARMSCII-8", Kind::singleByte},
    {"GEORGIAN-PS", Kind::singleByte},
    {"VISCII", Kind::singleByte},
    {"TIS-620", Kind::singleByte},
    {"CP874", Kind::singleByte},
    {"ASCII", Kind::singleByte},
    {"SHIFT_JIS", Kind::stateless},
    {"CP932", Kind::stateless},
    {"EUC-JP", Kind::stateless},
    {"EUC-KR", Kind::stateless},
    {"CP949", Kind::stateless},
    {"JOHAB", Kind::stateless},
    {"GBK", Kind::stateless},
    {"GB18030", Kind::stateless},
    {"GB2312", Kind::stateless},
    {"BIG5", Kind::stateless},
    {"EUC-TW", Kind::stateless},
    {"UTF-16LE", Kind::stateless},
    {"UTF-16BE", Kind::stateless},
    {"UTF-32LE", Kind::stateless},
    {"UCS-2LE", Kind::stateless},
    {"BIG5-HKSCS", Kind::stateful},
    {"EUC-JISX0213", Kind::stateful},
    {"SHIFT_JISX0213", Kind::stateful},
    {"ISO-2022-JP", Kind::stateful},
    {"ISO-2022-JP-2", Kind::stateful},
    {"ISO-2022-JP-3", Kind::stateful},
    {"ISO-2022-KR", Kind::stateful},
    {"ISO-2022-CN", Kind::stateful},
    {"ISO-2022-CN-EXT", Kind::stateful},
    {"UTF-7", Kind::marked},
    {"UTF-16", Kind::marked},
    {"UTF-32", Kind::marked},
    {"UCS-2", Kind::marked},
    {"CP1255", Kind::stateful},
    {"CP1258", Kind::stateful},
    {"TCVN", Kind::stateful},
    {"TSCII", Kind::stateful},
    {"utf8", Kind::stateless},
    {"UTF-8", Kind::stateless},
    {"no-such-charset", Kind::stateless},
    {"", Kind::stateless},
    {"ISO-8859-1//TRANSLIT", Kind::stateful},
};
constexpr size_t kCharsetCount = std::size(kCharsets);

void Require(bool ok) {
  if (!ok) std::abort();
}

// The code points of a UTF-16 text; a lone surrogate stands for itself.
std::u32string CodePoints(std::u16string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      out.push_back(0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(u);
    }
  }
  return out;
}

// The units of one code point.
std::u16string Units(char32_t cp) {
  if (cp < 0x10000) return std::u16string(1, static_cast<char16_t>(cp));
  cp -= 0x10000;
  return {static_cast<char16_t>(0xD800 + (cp >> 10)), static_cast<char16_t>(0xDC00 + (cp & 0x3FF))};
}

// The process locale's code page becomes `charset`, as a user's LANG names
// it; LC_ALL comes first, so the others may stay as they are.
void UseLocaleOf(const std::string& charset) {
  const std::string name = "xx_XX." + charset;
  setenv("LC_ALL", name.c_str(), 1);
}

bool IsUtf8Name(const std::string& name) {
  std::string folded;
  for (char c : name) {
    if (c == '-' || c == '_') continue;
    folded.push_back((c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return folded == "UTF8";
}

// Other charsets' converters, so that the next conversion of `charset`
// finds its own made afresh or taken from the cache after others.
void Disturb(size_t salt) {
  for (size_t i = 1; i <= 5; ++i) {
    const CCharset& other = kCharsets[(salt + i * 7) % kCharsetCount];
    (void)platform::CharsetToUtf16("a\xC3\xA9\x1B$B", other.name);
  }
}

void CheckReading(const std::string& charset, Kind kind, std::string_view before, std::string_view bytes, size_t salt) {
  // From a fresh converter: the converters of other charsets take the
  // cache's places.
  Disturb(salt);
  bool known = true;
  const std::u16string read = platform::CharsetToUtf16(bytes, charset, &known);
  if (!known || IsUtf8Name(charset)) Require(read == platform::Utf8ToUtf16(bytes));
  // A byte gives a few characters at most (TSCII's take up to four units).
  Require(read.size() <= 4 * bytes.size() + 4);

  // After another text of the charset, and after the cache was turned over
  // again, the text reads the same.
  (void)platform::CharsetToUtf16(before, charset);
  bool again = true;
  Require(platform::CharsetToUtf16(bytes, charset, &again) == read && again == known);
  Disturb(salt + 1);
  Require(platform::CharsetToUtf16(bytes, charset) == read);

  if (charset.find('.') == std::string::npos && charset.find('@') == std::string::npos && !charset.empty()) {
    UseLocaleOf(charset);
    Require(platform::AnsiCodePageName() == (IsUtf8Name(charset) ? std::string("UTF-8") : charset));
    Require(platform::AnsiToUtf16(bytes) == read);
  }

  if (known && kind == Kind::singleByte) {
    std::u16string oneByOne;
    for (char c : bytes) oneByOne += platform::CharsetToUtf16(std::string_view(&c, 1), charset);
    Require(oneByOne == read);
  }
}

void CheckWriting(const std::string& charset, Kind kind, std::u16string_view text) {
  UseLocaleOf(charset);
  // What the locale's name gives: a name of the input's own may carry a
  // modifier ("@euro") or a dot of its own.
  const std::string used = platform::AnsiCodePageName();
  const std::string written = platform::Utf16ToAnsi(text);
  const std::u16string back = platform::AnsiToUtf16(written);
  bool known = true;
  (void)platform::CharsetToUtf16(std::string_view(), used, &known);
  if (!known || IsUtf8Name(used)) {
    Require(written == platform::Utf16ToUtf8(text));
    return;
  }
  if (kind == Kind::stateful) return;

  // Character by character: the same bytes, and each character reads back
  // as itself or, when the charset cannot hold it, as '?' (a lone
  // surrogate is no character and never held).
  // A mark or shift in front of every piece: the pieces' bytes differ from
  // the whole's, what they read back as does not.
  const bool marked = kind == Kind::marked;
  const std::u32string points = CodePoints(text);
  std::string pieces;
  std::u16string expected;
  for (const char32_t cp : points) {
    const std::u16string units = Units(cp);
    const std::string piece = platform::Utf16ToAnsi(units);
    pieces += piece;
    const std::u16string one = platform::AnsiToUtf16(piece);
    if (piece.empty()) {
      // Language tags only qualify the character before them, and iconv
      // leaves them out.
      Require(cp >= 0xE0000 && cp <= 0xE007F);
    } else {
      // Some tables write two characters alike (Shift_JIS has U+005C and
      // U+00A5 at 0x5C): what reads back must write the same bytes again.
      Require(one == units || one == u"?" || platform::Utf16ToAnsi(one) == piece);
    }
    expected += one;
  }
  Require(marked || written == pieces);
  Require(back == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool held = [] {
    const char* names[kCharsetCount];
    for (size_t i = 0; i < kCharsetCount; ++i) names[i] = kCharsets[i].name;
    fuzzinput::HoldCharsetModules(names);
    return true;
  }();
  (void)held;
  if (size < 2) return 0;
  const uint8_t pick = data[0];
  const uint8_t mode = data[1];
  std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);

  std::string charset = kCharsets[pick % kCharsetCount].name;
  Kind kind = kCharsets[pick % kCharsetCount].kind;
  if (mode & 0x80) {
    // A name of the input's own, as a vCard's CHARSET= or a locale gives it.
    const size_t nul = rest.find('\0');
    if (nul == std::string_view::npos || nul > 40) return 0;
    charset.assign(rest.substr(0, nul));
    kind = Kind::stateful;
    rest.remove_prefix(nul + 1);
  }

  if (mode & 1) {
    std::u16string text(rest.size() / 2, u'\0');
    std::memcpy(text.data(), rest.data(), text.size() * 2);
    CheckWriting(charset, kind, text);
  } else {
    // The text read before the one checked: the first bytes, as many as
    // bits 1-6 say.
    const size_t split = std::min<size_t>((mode >> 1) & 0x3F, rest.size());
    CheckReading(charset, kind, rest.substr(0, split), rest.substr(split), pick);
  }
  return 0;
}
