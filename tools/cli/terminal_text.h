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

}  // namespace cli
