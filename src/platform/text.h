// Text conversions between the library's UTF-16, UTF-8 and the system's
// ANSI code page (the charset of the process locale).
#pragma once
#include <string>
#include <string_view>

namespace platform {

// Invalid input becomes U+FFFD, never an error.
std::string Utf16ToUtf8(std::u16string_view text);
std::u16string Utf8ToUtf16(std::string_view text);
// The same appended to `out`.
void AppendUtf8ToUtf16(std::string_view text, std::u16string& out);
// The first `maxUnits` units of Utf8ToUtf16(text), written to `out` (a pair
// cut by the bound keeps its first unit); returns how many were written.
// Reads no more of `text` than those units need.
size_t Utf8ToUtf16Prefix(std::string_view text, char16_t* out, size_t maxUnits);
// True when `text` is well-formed UTF-8 (pure ASCII included).
bool IsValidUtf8(std::string_view text);

// Length of a NUL-terminated UTF-16 string, bounded by `maxUnits`.
size_t Utf16Length(const char16_t* text, size_t maxUnits = static_cast<size_t>(-1));

// Whether a charset name names UTF-8 ("utf8", "UTF-8", "utf_8").
bool IsUtf8CharsetName(std::string_view name);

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

// CharsetToUtf16 of a text that comes in pieces (a file read chunk by
// chunk): each piece's characters are converted as they come, a character
// cut by a piece's end waits for the next, and the whole gives the same
// units as one call over all of it. The charset must not be UTF-8, which
// needs no converter.
class CCharsetDecoder {
 public:
  explicit CCharsetDecoder(const std::string& charset);
  ~CCharsetDecoder();
  CCharsetDecoder(const CCharsetDecoder&) = delete;
  CCharsetDecoder& operator=(const CCharsetDecoder&) = delete;

  // False when iconv does not know the charset (Decode then does nothing).
  bool IsKnown() const;
  // Whether ASCII bytes are their own characters whatever came before (not
  // so in UTF-7, the ISO-2022 family, UTF-16 or EBCDIC).
  bool ReadsAsciiAsItself() const { return m_bAsciiAsIs; }
  // Appends the units of `bytes` to `out`. Returns how many bytes it took:
  // those of a character that is not complete yet are left for the next
  // call, unless `last` says the text ends here (they are then one U+FFFD).
  size_t Decode(std::string_view bytes, bool last, std::u16string& out);

 private:
  void* m_cd;
  bool m_bAsciiAsIs = false;  // ASCII bytes are their own characters
};

}  // namespace platform
