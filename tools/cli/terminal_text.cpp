#include "terminal_text.h"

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

}  // namespace cli
