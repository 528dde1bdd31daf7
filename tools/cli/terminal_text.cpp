#include "terminal_text.h"

#include <QChar>
#include <QList>
#include <QString>
#include <cstdio>

#include "platform/text.h"

namespace cli {
namespace {

// Characters that reorder what follows them on the screen.
bool IsBidiControl(char32_t c) {
  return c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string Printable(std::u16string_view text) {
  std::u16string shown;
  char escape[16];
  auto add = [&](const char* ascii) {
    for (const char* p = ascii; *p; ++p) shown.push_back(static_cast<char16_t>(*p));
  };
  for (char16_t c : text) {
    if (c == u'\n') {
      add("\\n");
    } else if (c == u'\r') {
      add("\\r");
    } else if (c == u'\t') {
      add("\\t");
    } else if (c < 0x20 || c == 0x7F) {
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(c));
      add(escape);
    } else if ((c >= 0x80 && c <= 0x9F) || IsBidiControl(c)) {
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      add(escape);
    } else {
      shown.push_back(c);
    }
  }
  return platform::Utf16ToUtf8(shown);
}

std::string Printable(std::string_view utf8) { return Printable(platform::Utf8ToUtf16(utf8)); }

namespace {

// East Asian Wide and Fullwidth ranges, and the emoji shown two columns wide.
bool IsWide(char32_t c) {
  static const struct {
    char32_t first, last;
  } wide[] = {{0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x2E80, 0x303E},  {0x3041, 0x33FF},
              {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xA960, 0xA97F},  {0xAC00, 0xD7A3},
              {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},   {0xFF00, 0xFF60},  {0xFFE0, 0xFFE6},
              {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD}};
  for (const auto& r : wide) {
    if (c >= r.first && c <= r.last) return true;
  }
  return false;
}

size_t Columns(char32_t c) {
  const QChar::Category category = QChar::category(c);
  if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || category == QChar::Other_Format ||
      (c >= 0x1160 && c <= 0x11FF)) {
    return 0;
  }
  return IsWide(c) ? 2 : 1;
}

}  // namespace

size_t DisplayWidth(std::string_view utf8) {
  size_t width = 0;
  for (const char32_t c : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4()) {
    width += Columns(c);
  }
  return width;
}

std::string PadRight(const std::string& utf8, size_t width) {
  const size_t have = DisplayWidth(utf8);
  return have >= width ? utf8 : utf8 + std::string(width - have, ' ');
}

std::string Counted(size_t count, const char* singular, const char* plural) {
  return std::to_string(count) + " " + (count == 1 ? singular : plural);
}

}  // namespace cli
