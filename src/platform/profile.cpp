#include "platform/profile.h"

#include <cstdint>
#include <iterator>

#include "platform/text.h"
#include "platform/whole_file.h"

namespace platform {

namespace {

// Settings files are edited by hand; anything bigger than this is not one.
constexpr size_t kMaxProfileSize = 16 * 1024 * 1024;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// Windows hands out a value without one pair of enclosing quotes.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  return v;
}

// Notepad saves "Unicode" settings files as UTF-16 with a byte-order mark;
// Windows reads those, so do we.
std::string DecodeText(std::string_view text) {
  if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xFF &&
      static_cast<unsigned char>(text[1]) == 0xFE) {
    std::u16string units;
    units.reserve(text.size() / 2);
    for (size_t i = 2; i + 1 < text.size(); i += 2) {
      units.push_back(static_cast<char16_t>(static_cast<unsigned char>(text[i]) |
                                            (static_cast<unsigned char>(text[i + 1]) << 8)));
    }
    return Utf16ToUtf8(units);
  }
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return std::string(text);
}

}  // namespace

std::string CProfile::Lookup(std::string_view rawText, std::string_view section, std::string_view key,
                             bool* found) {
  if (found != nullptr) *found = false;
  const std::string decoded = DecodeText(rawText);
  std::string_view text = decoded;
  section = Trim(section);
  key = Trim(key);

  bool inSection = false;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    line = Trim(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // "[name]"; a header without its closing bracket still names the section,
      // as Windows reads it.
      std::string_view name = line.substr(1);
      const size_t close = name.find(']');
      if (close != std::string_view::npos) name = name.substr(0, close);
      // Repeated sections act as one: the first occurrence of a key wins.
      inSection = EqualsNoCase(Trim(name), section);
      continue;
    }
    if (!inSection) continue;
    const size_t eq = line.find('=');
    const std::string_view name = Trim(line.substr(0, eq));
    if (!EqualsNoCase(name, key)) continue;
    if (found != nullptr) *found = true;
    if (eq == std::string_view::npos) return std::string();
    return std::string(Unquote(Trim(line.substr(eq + 1))));
  }
  return std::string();
}

bool CProfile::ParseInt(std::string_view value, int* out) {
  value = Unquote(Trim(value));
  size_t i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
    negative = value[i] == '-';
    ++i;
  }
  unsigned base = 10;
  if (i + 2 < value.size() && value[i] == '0' && (value[i + 1] == 'x' || value[i + 1] == 'X')) {
    const char c = value[i + 2];
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) {
      base = 16;
      i += 2;
    }
  }
  // Windows accumulates in 32 bits and lets the value wrap: "0xFFFFFFFF"
  // and "4294967295" both mean -1.
  uint32_t total = 0;
  size_t digits = 0;
  for (; i < value.size(); ++i) {
    const char c = value[i];
    unsigned digit;
    if (c >= '0' && c <= '9') {
      digit = static_cast<unsigned>(c - '0');
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = static_cast<unsigned>(c - 'a' + 10);
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = static_cast<unsigned>(c - 'A' + 10);
    } else {
      break;
    }
    total = total * base + digit;
    ++digits;
  }
  if (digits == 0) return false;
  if (negative) total = 0u - total;
  if (out != nullptr) *out = static_cast<int>(total);
  return true;
}

std::string CProfile::GetString(std::string_view section, std::string_view key,
                                const std::string& defaultValue, bool* found) const {
  if (found != nullptr) *found = false;
  std::string text;
  // A file that cannot be read, or is too large to be one, gives the
  // defaults, as a missing one does.
  if (ReadWholeFile(m_path, kMaxProfileSize, &text) != 0) return defaultValue;
  bool present = false;
  std::string value = Lookup(text, section, key, &present);
  if (found != nullptr) *found = present;
  return present ? value : defaultValue;
}

int CProfile::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  bool present = false;
  const std::string value = GetString(section, key, std::string(), &present);
  int result = defaultValue;
  if (present && ParseInt(value, &result)) return result;
  return defaultValue;
}

}  // namespace platform
