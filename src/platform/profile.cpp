#include "platform/profile.h"

#include <cstdint>
#include <map>

#include "platform/ascii.h"
#include "platform/text.h"
#include "platform/whole_file.h"

namespace platform {

namespace {

// Settings files are edited by hand; anything bigger than this is not one.
constexpr size_t kMaxProfileSize = size_t{16} * 1024 * 1024;

// What Windows takes for blanks around names and values.
std::string_view TrimBlanks(std::string_view s) { return Trim(s, " \t\v\f"); }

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
  if (text.size() >= 2 && static_cast<unsigned char>(text[0]) == 0xFF && static_cast<unsigned char>(text[1]) == 0xFE) {
    std::u16string units;
    units.reserve(text.size() / 2);
    for (size_t i = 2; i + 1 < text.size(); i += 2) {
      units.push_back(
          static_cast<char16_t>(static_cast<unsigned char>(text[i]) | (static_cast<unsigned char>(text[i + 1]) << 8)));
    }
    return Utf16ToUtf8(units);
  }
  if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return std::string(text);
}

}  // namespace

CProfileText::CProfileText(std::string_view rawText) {
  const std::string decoded = DecodeText(rawText);
  std::string_view text = decoded;
  // Repeated sections act as one; their keys join the first's.
  std::map<std::string, size_t> index;  // a section's name in lower case -> its place
  size_t current = 0;
  bool inSection = false;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    line = TrimBlanks(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      // "[name]"; a header without its closing bracket still names the
      // section, as Windows reads it.
      std::string_view name = line.substr(1);
      const size_t close = name.find(']');
      if (close != std::string_view::npos) name = name.substr(0, close);
      name = TrimBlanks(name);
      std::string folded(name);
      for (char& c : folded) c = AsciiLower(c);
      const auto [it, fresh] = index.emplace(std::move(folded), m_sections.size());
      if (fresh) m_sections.push_back(Section{std::string(name), {}});
      current = it->second;
      inSection = true;
      continue;
    }
    if (!inSection) continue;
    const size_t eq = line.find('=');
    const std::string_view key = TrimBlanks(line.substr(0, eq));
    // A key without '=' is there, and empty.
    const std::string_view value =
        eq == std::string_view::npos ? std::string_view() : Unquote(TrimBlanks(line.substr(eq + 1)));
    m_sections[current].keys.emplace_back(std::string(key), std::string(value));
  }
}

std::vector<std::string> CProfileText::Sections() const {
  std::vector<std::string> names;
  names.reserve(m_sections.size());
  for (const Section& s : m_sections) names.push_back(s.name);
  return names;
}

std::optional<std::string> CProfileText::Get(std::string_view section, std::string_view key) const {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  for (const Section& s : m_sections) {
    if (!EqualsNoCase(s.name, section)) continue;
    // The first occurrence of a key wins.
    for (const auto& [name, value] : s.keys) {
      if (EqualsNoCase(name, key)) return value;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

std::string CProfile::Lookup(std::string_view rawText, std::string_view section, std::string_view key, bool* found) {
  const std::optional<std::string> value = CProfileText(rawText).Get(section, key);
  if (found != nullptr) *found = value.has_value();
  return value.value_or(std::string());
}

std::optional<CProfileText> CProfile::Read() const {
  std::string text;
  if (ReadWholeFile(m_path, kMaxProfileSize, &text) != 0) return std::nullopt;
  return CProfileText(text);
}

bool CProfile::ParseInt(std::string_view value, int* out) {
  value = Unquote(TrimBlanks(value));
  size_t i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == '+' || value[i] == '-')) {
    negative = value[i] == '-';
    ++i;
  }
  unsigned base = 10;
  if (i + 2 < value.size() && value[i] == '0' && AsciiLower(value[i + 1]) == 'x' && HexDigitValue(value[i + 2]) >= 0) {
    base = 16;
    i += 2;
  }
  // Windows accumulates in 32 bits and lets the value wrap: "0xFFFFFFFF"
  // and "4294967295" both mean -1.
  uint32_t total = 0;
  size_t digits = 0;
  for (; i < value.size(); ++i) {
    const int digit = HexDigitValue(value[i]);
    if (digit < 0 || static_cast<unsigned>(digit) >= base) break;
    total = total * base + static_cast<unsigned>(digit);
    ++digits;
  }
  if (digits == 0) return false;
  if (negative) total = 0u - total;
  if (out != nullptr) *out = static_cast<int>(total);
  return true;
}

std::string CProfile::GetString(std::string_view section, std::string_view key, const std::string& defaultValue,
                                bool* found) const {
  const std::optional<CProfileText> text = Read();
  std::optional<std::string> value = text ? text->Get(section, key) : std::nullopt;
  if (found != nullptr) *found = value.has_value();
  if (value) return std::move(*value);
  return defaultValue;
}

int CProfile::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  bool present = false;
  const std::string value = GetString(section, key, std::string(), &present);
  int result = defaultValue;
  if (present && ParseInt(value, &result)) return result;
  return defaultValue;
}

}  // namespace platform
