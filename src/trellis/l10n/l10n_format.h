// printf-style formatting of the library's localised texts ("%d items will
// be imported.", "%s\n"). The arguments are typed, so a translation whose
// conversions do not match its arguments prints wrong text, never garbage
// from the stack.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace trellis {

class CFormatArg {
 public:
  template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
  CFormatArg(T value)  // NOLINT: implicit on purpose, as printf arguments are
      : m_value(static_cast<int64_t>(value)) {}
  CFormatArg(std::u16string_view text) : m_value(text) {}                                // NOLINT
  CFormatArg(const std::u16string& text) : m_value(std::u16string_view(text)) {}         // NOLINT
  CFormatArg(const char16_t* text) : m_value(std::u16string_view(text ? text : u"")) {}  // NOLINT

  const std::variant<int64_t, std::u16string_view>& Value() const { return m_value; }

 private:
  std::variant<int64_t, std::u16string_view> m_value;
};

// Formats `format` with the conversions %d %i %u %x %X %c %s and %%, with
// flags "-+ 0#", width and precision. A conversion without an argument
// prints nothing; an unknown conversion is copied as it stands.
std::u16string FormatL10n(std::u16string_view format, std::initializer_list<CFormatArg> args);

// The conversions of a format in order ("%d%%" -> "d"), for checking that
// translations keep their arguments.
std::string FormatConversions(std::u16string_view format);

}  // namespace trellis
