// Text conversions between the library's UTF-16, UTF-8 and the system's
// ANSI code page (the charset of the process locale).
#pragma once
#include <string>
#include <string_view>

namespace platform {

// Invalid input becomes U+FFFD, never an error.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
// True when `text` is well-formed UTF-8 (pure ASCII included).
bool IsValidUtf8(std::string_view text);

// Length of a NUL-terminated UTF-16 string, bounded by `maxUnits`.
size_t Utf16Length(const char16_t* text, size_t maxUnits = static_cast<size_t>(-1));

// Charset name of the ANSI code page: from LC_ALL, LC_CTYPE or LANG
// ("de_DE.ISO-8859-1" -> "ISO-8859-1"); UTF-8 when unset, C or POSIX.
std::string AnsiCodePageName();

// Conversions through the ANSI code page. A character the code page cannot
// hold becomes '?'; bytes that are not valid in it become U+FFFD.
std::string Utf16ToAnsi(std::u16string_view text);
std::u16string AnsiToUtf16(std::string_view bytes);

// Bytes in a named charset ("ISO-8859-1", "windows-1252", "utf-8") as UTF-16,
// converted as AnsiToUtf16 converts. A charset iconv does not know is read as
// UTF-8; `known` then becomes false.
std::u16string CharsetToUtf16(std::string_view bytes, const std::string& charset, bool* known = nullptr);

}  // namespace platform
