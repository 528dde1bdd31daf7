// The small text helpers of the formats read here (settings files, .reg
// files, vCards, Thunderbird's profiles.ini, the command's arguments):
// ASCII only, whatever the locale, so that "I" and "i" match in a Turkish
// locale too and no byte of UTF-8 text is taken for a letter. For UTF-8
// (char) and UTF-16 (char16_t) alike.
#pragma once
#include <string_view>

namespace platform {

namespace ascii_detail {

template <typename Char>
constexpr bool EqualsNoCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b);

}  // namespace ascii_detail

template <typename Char>
constexpr Char AsciiLower(Char c) {
  return c >= Char('A') && c <= Char('Z') ? static_cast<Char>(c - Char('A') + Char('a')) : c;
}
template <typename Char>
constexpr Char AsciiUpper(Char c) {
  return c >= Char('a') && c <= Char('z') ? static_cast<Char>(c - Char('a') + Char('A')) : c;
}

// 0 to 15 for 0-9, a-f and A-F; -1 for anything else.
constexpr int HexDigitValue(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  return -1;
}
// A `char` of UTF-8 text may be negative: none of it is a digit.
constexpr int HexDigitValue(char c) { return HexDigitValue(static_cast<char32_t>(static_cast<unsigned char>(c))); }
constexpr int HexDigitValue(char16_t c) { return HexDigitValue(static_cast<char32_t>(c)); }

constexpr bool EqualsNoCase(std::string_view a, std::string_view b) { return ascii_detail::EqualsNoCase(a, b); }
constexpr bool EqualsNoCase(std::u16string_view a, std::u16string_view b) { return ascii_detail::EqualsNoCase(a, b); }

constexpr bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}
constexpr bool StartsWithNoCase(std::u16string_view s, std::u16string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

// `s` without the characters of `blanks` at its start, its end or both.
constexpr std::string_view TrimLeft(std::string_view s, std::string_view blanks = " \t") {
  const size_t first = s.find_first_not_of(blanks);
  return first == std::string_view::npos ? std::string_view() : s.substr(first);
}
constexpr std::string_view TrimRight(std::string_view s, std::string_view blanks = " \t") {
  const size_t last = s.find_last_not_of(blanks);
  return last == std::string_view::npos ? std::string_view() : s.substr(0, last + 1);
}
constexpr std::string_view Trim(std::string_view s, std::string_view blanks = " \t") {
  return TrimRight(TrimLeft(s, blanks), blanks);
}
constexpr std::u16string_view Trim(std::u16string_view s, std::u16string_view blanks = u" \t") {
  const size_t first = s.find_first_not_of(blanks);
  if (first == std::u16string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

namespace ascii_detail {

template <typename Char>
constexpr bool EqualsNoCase(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

}  // namespace ascii_detail

}  // namespace platform
