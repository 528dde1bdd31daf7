#include "trellis/l10n/l10n_format.h"

#include <algorithm>

namespace trellis {
namespace {

struct Conversion {
  bool left = false, plus = false, space = false, zero = false, alt = false;
  int width = 0;
  int precision = -1;
  char16_t kind = 0;
};

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Parses one conversion after its '%'; returns the units it used, 0 when
// the text after '%' is no conversion.
size_t ParseConversion(std::u16string_view f, Conversion& conversion) {
  size_t i = 0;
  for (; i < f.size(); ++i) {
    const char16_t c = f[i];
    if (c == u'-') conversion.left = true;
    else if (c == u'+') conversion.plus = true;
    else if (c == u' ') conversion.space = true;
    else if (c == u'0') conversion.zero = true;
    else if (c == u'#') conversion.alt = true;
    else break;
  }
  for (; i < f.size() && IsDigit(f[i]); ++i) conversion.width = std::min(conversion.width * 10 + (f[i] - u'0'), 4096);
  if (i < f.size() && f[i] == u'.') {
    conversion.precision = 0;
    for (++i; i < f.size() && IsDigit(f[i]); ++i)
      conversion.precision = std::min(conversion.precision * 10 + (f[i] - u'0'), 4096);
  }
  // Length modifiers change nothing for typed arguments.
  while (i < f.size() && (f[i] == u'l' || f[i] == u'h' || f[i] == u'I' || f[i] == u'L')) ++i;
  if (i >= f.size()) return 0;
  const char16_t c = f[i];
  if (c == u'd' || c == u'i' || c == u'u' || c == u'x' || c == u'X' || c == u'c' || c == u's' || c == u'S') {
    conversion.kind = c;
    return i + 1;
  }
  return 0;
}

std::u16string Digits(uint64_t value, unsigned base, bool upper) {
  const char16_t* digits = upper ? u"0123456789ABCDEF" : u"0123456789abcdef";
  std::u16string out;
  do {
    out.insert(out.begin(), digits[value % base]);
    value /= base;
  } while (value);
  return out;
}

std::u16string FormatNumber(const Conversion& conversion, int64_t value) {
  std::u16string sign;
  std::u16string body;
  if (conversion.kind == u'd' || conversion.kind == u'i') {
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (value < 0) sign = u"-";
    else if (conversion.plus) sign = u"+";
    else if (conversion.space) sign = u" ";
    body = Digits(magnitude, 10, false);
  } else {
    // %u and %x print the argument as the 32-bit unsigned value that a
    // Windows int argument is.
    const uint64_t bits = static_cast<uint32_t>(value);
    const bool hex = conversion.kind == u'x' || conversion.kind == u'X';
    body = Digits(bits, hex ? 16 : 10, conversion.kind == u'X');
    if (hex && conversion.alt && bits) sign = conversion.kind == u'X' ? u"0X" : u"0x";
  }
  if (conversion.precision >= 0) {
    if (conversion.precision == 0 && body == u"0") body.clear();
    while (static_cast<int>(body.size()) < conversion.precision) body.insert(body.begin(), u'0');
  }
  const int len = static_cast<int>(sign.size() + body.size());
  if (conversion.zero && !conversion.left && conversion.precision < 0 && len < conversion.width) {
    body.insert(0, static_cast<size_t>(conversion.width - len), u'0');
  }
  return sign + body;
}

std::u16string Pad(const Conversion& conversion, std::u16string text) {
  if (static_cast<int>(text.size()) >= conversion.width) return text;
  const size_t fill = static_cast<size_t>(conversion.width) - text.size();
  if (conversion.left) return text + std::u16string(fill, u' ');
  return std::u16string(fill, u' ') + text;
}

std::u16string FormatOne(const Conversion& conversion, const CFormatArg& arg) {
  const auto& v = arg.Value();
  if (conversion.kind == u's' || conversion.kind == u'S') {
    std::u16string text;
    if (const auto* s = std::get_if<std::u16string_view>(&v)) text = std::u16string(*s);
    else text = FormatNumber(Conversion{.kind = u'd'}, std::get<int64_t>(v));
    if (conversion.precision >= 0 && static_cast<int>(text.size()) > conversion.precision)
      text.resize(static_cast<size_t>(conversion.precision));
    return Pad(conversion, text);
  }
  if (conversion.kind == u'c') {
    if (const auto* n = std::get_if<int64_t>(&v)) return Pad(conversion, std::u16string(1, static_cast<char16_t>(*n)));
    const auto s = std::get<std::u16string_view>(v);
    return Pad(conversion, std::u16string(s.substr(0, 1)));
  }
  if (const auto* n = std::get_if<int64_t>(&v)) return Pad(conversion, FormatNumber(conversion, *n));
  return Pad(conversion, std::u16string(std::get<std::u16string_view>(v)));
}

}  // namespace

std::u16string FormatL10n(std::u16string_view format, std::initializer_list<CFormatArg> args) {
  std::u16string out;
  const CFormatArg* next = args.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    const char16_t c = format[i];
    if (c != u'%') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == u'%') {
      out += u'%';
      ++i;
      continue;
    }
    Conversion conversion;
    const size_t used = ParseConversion(format.substr(i + 1), conversion);
    if (!used) {
      out += c;
      continue;
    }
    if (next != args.end()) out += FormatOne(conversion, *next++);
    i += used;
  }
  return out;
}

std::string FormatConversions(std::u16string_view format) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != u'%') continue;
    if (i + 1 < format.size() && format[i + 1] == u'%') {
      ++i;
      continue;
    }
    Conversion conversion;
    const size_t used = ParseConversion(format.substr(i + 1), conversion);
    if (used) {
      out += static_cast<char>(conversion.kind);
      i += used;
    }
  }
  return out;
}

}  // namespace trellis
