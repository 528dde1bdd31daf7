#include "platform/text.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/ascii.h"

namespace platform {

namespace {

constexpr char16_t kReplacement = 0xFFFD;
constexpr char16_t kQuestion[] = u"?";

// ---- UTF-8 / UTF-16 --------------------------------------------------------

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool IsAscii(std::string_view bytes) {
  for (char c : bytes) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

bool IsAscii(std::u16string_view units) {
  for (char16_t u : units) {
    if (u >= 0x80) return false;
  }
  return true;
}

// "utf8", "UTF-8", "utf_8" all name UTF-8.
bool IsUtf8Name(std::string_view name) {
  std::string folded;
  for (char c : name) {
    if (c == '-' || c == '_') continue;
    folded.push_back(AsciiUpper(c));
  }
  return folded == "UTF8";
}

// ---- the ANSI code page ------------------------------------------------------

std::string CharsetOfLocaleName(const char* value) {
  const std::string_view name(value);
  if (name == "C" || name == "POSIX") return "UTF-8";
  const size_t dot = name.find('.');
  if (dot != std::string_view::npos) {
    std::string_view charset = name.substr(dot + 1);
    charset = charset.substr(0, charset.find('@'));
    if (charset.empty() || IsUtf8Name(charset)) return "UTF-8";
    return std::string(charset);
  }
  // "de_DE" or "de_DE@euro": the charset is the locale's default, which only
  // the installed locale knows. Without it, UTF-8 is the modern default.
  locale_t loc = newlocale(LC_CTYPE_MASK, value, static_cast<locale_t>(0));
  if (loc == static_cast<locale_t>(0)) return "UTF-8";
  std::string charset = nl_langinfo_l(CODESET, loc);
  freelocale(loc);
  if (charset.empty() || IsUtf8Name(charset)) return "UTF-8";
  return charset;
}

// The name is needed once per converted line of a CSV file, so each thread
// keeps the last answer and only looks at the environment text again.
const std::string& CachedAnsiCodePageName() {
  thread_local std::string lastValue;
  thread_local std::string lastCharset;
  thread_local bool haveLast = false;

  const char* value = nullptr;
  for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && v[0] != '\0') {
      value = v;
      break;
    }
  }
  if (value == nullptr) value = "C";
  if (!haveLast || lastValue != value) {
    lastCharset = CharsetOfLocaleName(value);
    lastValue = value;
    haveLast = true;
  }
  return lastCharset;
}

// ---- iconv descriptors, per thread and charset -------------------------------

const char* NativeUtf16Name() { return std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE"; }

// iconv_open reports a failure as (iconv_t)-1.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)

struct CConverter {
  std::string charset;
  iconv_t toWide = kNoConverter;    // charset -> UTF-16
  iconv_t fromWide = kNoConverter;  // UTF-16 -> charset
  bool triedToWide = false;
  bool triedFromWide = false;
  bool asciiToWide = false;    // ASCII bytes map to the same code points
  bool asciiFromWide = false;  // and back
  bool freshToWide = false;    // each text needs a converter of its own

  CConverter() = default;
  CConverter(const CConverter&) = delete;
  CConverter& operator=(const CConverter&) = delete;
  ~CConverter() {
    if (toWide != kNoConverter) iconv_close(toWide);
    if (fromWide != kNoConverter) iconv_close(fromWide);
  }
};

// Runs iconv over the whole input into a growing output buffer. `onIllegal`
// decides what an unconvertible input becomes and how much of it to skip.
template <typename Out, typename OnIllegal>
void RunIconv(iconv_t cd, const char* inData, size_t inSize, Out& result, OnIllegal onIllegal) {
  using Unit = typename Out::value_type;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  result.resize(inSize + 16);
  size_t used = 0;  // bytes of output
  char* in = const_cast<char*>(inData);
  size_t inLeft = inSize;

  auto convert = [&](char** src, size_t* srcLeft) -> size_t {
    for (;;) {
      char* out = reinterpret_cast<char*>(result.data()) + used;
      size_t outLeft = result.size() * sizeof(Unit) - used;
      const size_t r = iconv(cd, src, srcLeft, &out, &outLeft);
      const int err = errno;
      used = result.size() * sizeof(Unit) - outLeft;
      if (r == static_cast<size_t>(-1) && err == E2BIG) {
        result.resize(result.size() * 2 + 16);
        continue;
      }
      if (r == static_cast<size_t>(-1)) return static_cast<size_t>(err);
      return 0;
    }
  };

  while (inLeft > 0) {
    const size_t err = convert(&in, &inLeft);
    if (err == 0) break;
    if (err != EILSEQ && err != EINVAL) {
      inLeft = 0;  // the converter gave up: what is left becomes one replacement
    }
    // EINVAL: an incomplete sequence at the end; EILSEQ: an invalid or
    // unrepresentable one in the middle.
    size_t skip = onIllegal(
        in, inLeft, err,
        [&](const char* rep, size_t repSize) {
          char* repIn = const_cast<char*>(rep);
          size_t repLeft = repSize;
          convert(&repIn, &repLeft);
        },
        [&](Unit unit) {
          if (used + sizeof(Unit) > result.size() * sizeof(Unit)) result.resize(result.size() * 2 + 16);
          std::memcpy(reinterpret_cast<char*>(result.data()) + used, &unit, sizeof(Unit));
          used += sizeof(Unit);
        });
    if (skip > inLeft) skip = inLeft;
    in += skip;
    inLeft -= skip;
  }
  // Stateful charsets (ISO-2022-JP) return to their initial shift state.
  for (;;) {
    char* out = reinterpret_cast<char*>(result.data()) + used;
    size_t outLeft = result.size() * sizeof(Unit) - used;
    const size_t r = iconv(cd, nullptr, nullptr, &out, &outLeft);
    const int err = errno;
    used = result.size() * sizeof(Unit) - outLeft;
    if (r == static_cast<size_t>(-1) && err == E2BIG) {
      result.resize(result.size() * 2 + 16);
      continue;
    }
    break;
  }
  result.resize(used / sizeof(Unit));
}

bool IdentityToWide(iconv_t cd, std::string_view bytes) {
  std::u16string wide;
  bool clean = true;
  RunIconv(cd, bytes.data(), bytes.size(), wide, [&](const char*, size_t, size_t, auto&&, auto&&) {
    clean = false;
    return static_cast<size_t>(1);
  });
  return clean && wide == std::u16string(bytes.begin(), bytes.end());
}

// Whether ASCII text can skip iconv. Besides every ASCII byte on its own,
// the shift sequences of the stateful charsets (ISO-2022 escapes and shifts,
// HZ's "~{", UTF-7's "+...-") are all ASCII, so they must read as themselves.
bool AsciiRoundTripsToWide(iconv_t cd) {
  char ascii[127];
  for (int i = 0; i < 127; ++i) ascii[i] = static_cast<char>(i + 1);
  if (!IdentityToWide(cd, std::string_view(ascii, sizeof ascii))) return false;
  for (std::string_view probe : {"\x1B$BF|\x1B(B", "\x1B$)C\x0E!!\x0F", "~{!!~}", "+AGE-"}) {
    if (!IdentityToWide(cd, probe)) return false;
  }
  return true;
}

bool AsciiRoundTripsFromWide(iconv_t cd) {
  char16_t ascii[127];
  for (int i = 0; i < 127; ++i) ascii[i] = static_cast<char16_t>(i + 1);
  std::string narrow;
  bool clean = true;
  RunIconv(cd, reinterpret_cast<const char*>(ascii), sizeof ascii, narrow,
           [&](const char*, size_t, size_t, auto&&, auto&&) {
             clean = false;
             return static_cast<size_t>(2);
           });
  if (!clean || narrow.size() != 127) return false;
  for (size_t i = 0; i < narrow.size(); ++i) {
    if (narrow[i] != static_cast<char>(i + 1)) return false;
  }
  return true;
}

// A descriptor of one conversion, closed with the object.
struct CIconv {
  explicit CIconv(const std::string& charset) : cd(iconv_open(NativeUtf16Name(), charset.c_str())) {}
  ~CIconv() {
    if (cd != kNoConverter) iconv_close(cd);
  }
  CIconv(const CIconv&) = delete;
  CIconv& operator=(const CIconv&) = delete;
  const iconv_t cd;
};

std::u16string DecodeWith(iconv_t cd, std::string_view bytes) {
  std::u16string result;
  RunIconv(cd, bytes.data(), bytes.size(), result,
           [](const char*, size_t inLeft, size_t err, auto&&, auto&& appendUnit) -> size_t {
             appendUnit(kReplacement);
             return err == EILSEQ ? 1 : inLeft;
           });
  return result;
}

// glibc's readers of UTF-16 and UTF-32 keep the byte order of the last mark
// they met across a reset, so a converter used again would read a text by
// the mark of the one before it. Such a charset gets a fresh converter for
// every text: found by reading a text after one of the other byte order and
// comparing with what a fresh converter reads.
bool RemembersAcrossReset(const std::string& charset) {
  using namespace std::string_view_literals;
  static constexpr std::string_view kProbes[][2] = {
      {"\xFE\xFF\x00\x41"sv, "\xFF\xFE\x41\x00"sv},
      {"\xFF\xFE\x41\x00"sv, "\x00\x41"sv},
      {"\x00\x00\xFE\xFF\x00\x00\x00\x41"sv, "\xFF\xFE\x00\x00\x41\x00\x00\x00"sv},
      {"\xFF\xFE\x00\x00\x41\x00\x00\x00"sv, "\x00\x00\x00\x41"sv},
  };
  for (const auto& probe : kProbes) {
    const CIconv used(charset), fresh(charset);
    if (used.cd == kNoConverter || fresh.cd == kNoConverter) return false;
    (void)DecodeWith(used.cd, probe[0]);
    if (DecodeWith(used.cd, probe[1]) != DecodeWith(fresh.cd, probe[1])) return true;
  }
  return false;
}

CConverter& ConverterFor(const std::string& charset) {
  // A handful of charsets per thread at most; the newest is at the back.
  thread_local std::vector<std::unique_ptr<CConverter>> cache;
  for (auto it = cache.rbegin(); it != cache.rend(); ++it) {
    if ((*it)->charset == charset) return **it;
  }
  if (cache.size() >= 4) cache.erase(cache.begin());
  cache.push_back(std::make_unique<CConverter>());
  cache.back()->charset = charset;
  return *cache.back();
}

iconv_t ToWide(CConverter& c) {
  if (!c.triedToWide) {
    c.triedToWide = true;
    c.toWide = iconv_open(NativeUtf16Name(), c.charset.c_str());
    if (c.toWide != kNoConverter) {
      c.asciiToWide = AsciiRoundTripsToWide(c.toWide);
      c.freshToWide = RemembersAcrossReset(c.charset);
    }
  }
  return c.toWide;
}

iconv_t FromWide(CConverter& c) {
  if (!c.triedFromWide) {
    c.triedFromWide = true;
    c.fromWide = iconv_open(c.charset.c_str(), NativeUtf16Name());
    if (c.fromWide != kNoConverter) c.asciiFromWide = AsciiRoundTripsFromWide(c.fromWide);
  }
  return c.fromWide;
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    const char16_t u = text[i];
    if (u < 0x80) {
      out.push_back(static_cast<char>(u));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        const uint32_t cp =
            0x10000 + ((static_cast<uint32_t>(u) - 0xD800) << 10) + (static_cast<uint32_t>(text[i + 1]) - 0xDC00);
        AppendUtf8(out, cp);
        i += 2;
      } else {
        AppendUtf8(out, kReplacement);
        ++i;
      }
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
      ++i;
    } else {
      AppendUtf8(out, u);
      ++i;
    }
  }
  return out;
}

namespace {

typedef unsigned char Bytes8 __attribute__((vector_size(8)));
typedef char16_t Units8 __attribute__((vector_size(16)));

// One character that does not begin with an ASCII byte, from s[i]: the
// well-formed sequences as the Unicode standard lists them; anything else is
// replaced one maximal ill-formed subpart at a time. Moves i past it and
// returns the new count of units written.
inline size_t DecodeUtf8Sequence(const unsigned char* s, size_t n, size_t& i, char16_t* out, size_t o,
                                 size_t maxUnits) {
  const unsigned char b0 = s[i];
  int need;
  unsigned char lo = 0x80, hi = 0xBF;
  uint32_t cp;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    need = 1;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    need = 2;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;  // no UTF-16 surrogates in UTF-8
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    need = 3;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    out[o++] = kReplacement;
    ++i;
    return o;
  }
  size_t j = i + 1;
  int got = 0;
  while (got < need && j < n) {
    const unsigned char b = s[j];
    if (b < lo || b > hi) break;
    cp = (cp << 6) | (b & 0x3F);
    lo = 0x80;
    hi = 0xBF;
    ++j;
    ++got;
  }
  if (got < need) {
    out[o++] = kReplacement;
  } else if (cp >= 0x10000) {
    cp -= 0x10000;
    out[o++] = static_cast<char16_t>(0xD800 + (cp >> 10));
    if (o < maxUnits) out[o++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  } else {
    out[o++] = static_cast<char16_t>(cp);
  }
  i = j;
  return o;
}

// The decoder behind every UTF-8 reading. Stops after `maxUnits` units (a
// pair cut by the bound keeps its first unit, as a text cut to a field's
// width does).
size_t DecodeUtf8(const unsigned char* s, size_t n, char16_t* out, size_t maxUnits) {
  size_t i = 0;
  size_t o = 0;
  while (i < n && o < maxUnits) {
    if (n - i >= 8 && maxUnits - o >= 8) {
      // Address data is mostly ASCII: eight bytes at a time while they
      // are, widened as one vector.
      uint64_t w;
      std::memcpy(&w, s + i, 8);
      if ((w & 0x8080808080808080ull) == 0) {
        Bytes8 bytes;
        std::memcpy(&bytes, s + i, 8);
        const Units8 units = __builtin_convertvector(bytes, Units8);
        std::memcpy(out + o, &units, sizeof units);
        i += 8;
        o += 8;
        continue;
      }
    }
    if (s[i] < 0x80) {
      out[o++] = s[i++];
    } else {
      o = DecodeUtf8Sequence(s, n, i, out, o, maxUnits);
    }
  }
  return o;
}

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  AppendUtf8ToUtf16(text, out);
  return out;
}

void AppendUtf8ToUtf16(std::string_view text, std::u16string& out) {
  // Never more units than bytes: every unit takes at least one.
  const size_t start = out.size();
  out.resize(start + text.size());
  const size_t n =
      DecodeUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size(), out.data() + start, text.size());
  out.resize(start + n);
}

size_t Utf8ToUtf16Prefix(std::string_view text, char16_t* out, size_t maxUnits) {
  return DecodeUtf8(reinterpret_cast<const unsigned char*>(text.data()), text.size(), out, maxUnits);
}

bool IsValidUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char b0 = s[i];
    if (b0 < 0x80) {
      ++i;
      continue;
    }
    // The same well-formed sequences that Utf8ToUtf16 decodes.
    int need;
    unsigned char lo = 0x80, hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
      need = 1;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
      need = 2;
      if (b0 == 0xE0) lo = 0xA0;
      if (b0 == 0xED) hi = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      need = 3;
      if (b0 == 0xF0) lo = 0x90;
      if (b0 == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + static_cast<size_t>(need) >= n) return false;
    for (int k = 1; k <= need; ++k) {
      const unsigned char b = s[i + static_cast<size_t>(k)];
      if (b < lo || b > hi) return false;
      lo = 0x80;
      hi = 0xBF;
    }
    i += static_cast<size_t>(need) + 1;
  }
  return true;
}

size_t Utf16Length(const char16_t* text, size_t maxUnits) {
  if (text == nullptr) return 0;
  size_t n = 0;
  while (n < maxUnits && text[n] != 0) ++n;
  return n;
}

bool IsUtf8CharsetName(std::string_view name) { return IsUtf8Name(name); }

std::string AnsiCodePageName() { return CachedAnsiCodePageName(); }

std::u16string AnsiToUtf16(std::string_view bytes) { return CharsetToUtf16(bytes, CachedAnsiCodePageName()); }

std::u16string CharsetToUtf16(std::string_view bytes, const std::string& charset, bool* known) {
  if (known != nullptr) *known = true;
  if (IsUtf8Name(charset)) return Utf8ToUtf16(bytes);
  CConverter& converter = ConverterFor(charset);
  const iconv_t cd = ToWide(converter);
  // A charset iconv does not know: read the text as UTF-8 rather than lose it.
  if (cd == kNoConverter) {
    if (known != nullptr) *known = false;
    return Utf8ToUtf16(bytes);
  }
  if (converter.asciiToWide && IsAscii(bytes)) return std::u16string(bytes.begin(), bytes.end());
  if (!converter.freshToWide) return DecodeWith(cd, bytes);
  const CIconv fresh(charset);
  return DecodeWith(fresh.cd != kNoConverter ? fresh.cd : cd, bytes);
}

CCharsetDecoder::CCharsetDecoder(const std::string& charset) : m_cd(kNoConverter) {
  const iconv_t cd = iconv_open(NativeUtf16Name(), charset.c_str());
  if (cd == kNoConverter) return;
  m_bAsciiAsIs = AsciiRoundTripsToWide(cd);
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  m_cd = cd;
}

CCharsetDecoder::~CCharsetDecoder() {
  if (m_cd != kNoConverter) iconv_close(static_cast<iconv_t>(m_cd));
}

bool CCharsetDecoder::IsKnown() const { return m_cd != kNoConverter; }

size_t CCharsetDecoder::Decode(std::string_view bytes, bool last, std::u16string& out) {
  if (m_cd == kNoConverter) return bytes.size();
  // Every piece goes through iconv, ASCII too: a converter may hold back a
  // character of the last piece (CP1258 waits for a combining mark) that
  // must come out before this one's.
  const auto cd = static_cast<iconv_t>(m_cd);
  // As CharsetToUtf16: an invalid byte is one U+FFFD, an incomplete
  // character at the very end one more; a converter that gives up turns
  // the rest into one.
  const size_t start = out.size();
  size_t used = 0;  // bytes of output beyond `start`
  out.resize(start + bytes.size() + 16);
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  auto room = [&] { return (out.size() - start) * sizeof(char16_t) - used; };
  auto append = [&](char16_t unit) {
    if (room() < sizeof unit) out.resize(out.size() * 2 + 16);
    std::memcpy(reinterpret_cast<char*>(out.data() + start) + used, &unit, sizeof unit);
    used += sizeof unit;
  };
  while (inLeft > 0) {
    char* o = reinterpret_cast<char*>(out.data() + start) + used;
    size_t oLeft = room();
    const size_t r = iconv(cd, &in, &inLeft, &o, &oLeft);
    const int err = errno;
    used = (out.size() - start) * sizeof(char16_t) - oLeft;
    if (r != static_cast<size_t>(-1)) break;
    if (err == E2BIG) {
      out.resize(out.size() * 2 + 16);
    } else if (err == EILSEQ) {
      append(kReplacement);
      ++in;
      --inLeft;
    } else if (err == EINVAL && !last) {
      break;  // the rest of a character comes with the next piece
    } else {
      append(kReplacement);
      in += inLeft;
      inLeft = 0;
    }
  }
  if (last) {
    // Stateful charsets (ISO-2022-JP) return to their initial shift state.
    for (;;) {
      char* o = reinterpret_cast<char*>(out.data() + start) + used;
      size_t oLeft = room();
      const size_t r = iconv(cd, nullptr, nullptr, &o, &oLeft);
      const int err = errno;
      used = (out.size() - start) * sizeof(char16_t) - oLeft;
      if (r == static_cast<size_t>(-1) && err == E2BIG) {
        out.resize(out.size() * 2 + 16);
        continue;
      }
      break;
    }
  }
  out.resize(start + used / sizeof(char16_t));
  return bytes.size() - inLeft;
}

std::string Utf16ToAnsi(std::u16string_view text) {
  const std::string& charset = CachedAnsiCodePageName();
  if (IsUtf8Name(charset)) return Utf16ToUtf8(text);
  CConverter& converter = ConverterFor(charset);
  const iconv_t cd = FromWide(converter);
  if (cd == kNoConverter) return Utf16ToUtf8(text);
  if (converter.asciiFromWide && IsAscii(text)) {
    std::string narrow(text.size(), '\0');
    for (size_t i = 0; i < text.size(); ++i) narrow[i] = static_cast<char>(text[i]);
    return narrow;
  }

  std::string result;
  RunIconv(cd, reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t), result,
           [](const char* in, size_t inLeft, size_t err, auto&& appendConverted, auto&&) -> size_t {
             // Converted through iconv so that a shifting charset stays in step.
             appendConverted(reinterpret_cast<const char*>(kQuestion), sizeof(char16_t));
             if (err != EILSEQ) return inLeft;
             char16_t first;
             std::memcpy(&first, in, sizeof first);
             if (first >= 0xD800 && first <= 0xDBFF && inLeft >= 4) {
               char16_t second;
               std::memcpy(&second, in + 2, sizeof second);
               if (second >= 0xDC00 && second <= 0xDFFF) return 4;  // one character, one '?'
             }
             return 2;
           });
  return result;
}

}  // namespace platform
