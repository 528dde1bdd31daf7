// The text of a CSV file that is not in UTF-8, turned into UTF-8 as the
// file is read, so that the reader splits every file on its bytes: a field
// separator, quote or line break is then always that one byte.
//
// The pieces of the file may end anywhere (half a UTF-16 unit, a surrogate
// pair, a multibyte character or a line cut in two): what does not yet
// convert waits for the next piece, and the whole gives the same text as a
// conversion of the whole file at once would. (A charset whose ASCII bytes
// are not themselves, such as UTF-7 or ISO-2022-JP, is converted whole.)
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace trellis {

class CCsvTextDecoder {
 public:
  enum class Form {
    utf16le,
    utf16be,
    charset,    // any charset iconv knows, converted as one text
    ansiLines,  // the locale's charset, converted line by line as the wizard reads a file
  };

  // `charset` only for Form::charset. A byte-order mark (U+FEFF) that
  // begins the text is dropped, except for ansiLines, whose charset has
  // none.
  explicit CCsvTextDecoder(Form form, const std::string& charset = std::string());
  // False when the charset is one iconv does not know.
  bool IsKnown() const;

  // Appends the UTF-8 form of the next piece of the file to `out`. `last`
  // says the file ends with this piece.
  void Decode(std::string_view bytes, bool last, std::string& out);

 private:
  void DecodeUtf16(std::string_view bytes, bool last);
  void DecodeCharset(std::string_view bytes, bool last);
  void DecodeAnsiLines(std::string_view bytes, bool last, std::string& out);
  // Moves the units decoded so far to `out` as UTF-8, holding back a first
  // half of a pair whose second half may still come.
  void FlushUnits(bool last, std::string& out);

  Form m_form;
  std::unique_ptr<platform::CCharsetDecoder> m_charset;
  std::string m_pending;   // bytes not yet converted
  std::u16string m_units;  // units converted, not yet written as UTF-8
  bool m_bAtStart = true;  // nothing written yet: a byte-order mark is dropped
};

}  // namespace trellis
