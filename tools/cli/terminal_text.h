// Texts from address books and devices shown at a terminal: what they hold
// is someone else's input, so control characters are shown as escapes
// rather than sent to the terminal, where they could move the cursor, clear
// the screen or fake lines of output.
#pragma once
#include <string>
#include <string_view>

namespace cli {

// UTF-8 in, UTF-8 out: line breaks and tabs become \n, \r and \t, other
// control characters (C0, DEL, C1) and the bidirectional overrides \xHH or
// \uHHHH; invalid UTF-8 becomes U+FFFD.
std::string Printable(std::string_view utf8);
std::string Printable(std::u16string_view text);

// Columns `utf8` takes at a terminal: wide East Asian characters take two,
// combining marks and zero-width characters none.
size_t DisplayWidth(std::string_view utf8);

// `utf8` followed by spaces up to `width` columns (nothing added when it is
// wider already), for tables that line up whatever the script.
std::string PadRight(const std::string& utf8, size_t width);

// "1 fax entry", "2 fax entries": `count` with the singular or plural.
std::string Counted(size_t count, const char* singular, const char* plural);

}  // namespace cli
