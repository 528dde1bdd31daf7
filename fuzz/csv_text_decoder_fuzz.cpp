// The decoder of CSV files in other encodings than UTF-8 on arbitrary bytes,
// cut into pieces anywhere: it must never crash, hang or leak, its output
// is UTF-8, and the pieces give exactly what the whole text gives.
//
// The first byte chooses the form (UTF-16 LE or BE, a multibyte, a
// stateful or a combining charset, the locale's lines) and, by what is left
// over, the locale (fuzz_locale.h) whose lines the last form reads; the
// next two bytes where the text is cut, the third how often it is cut again
// after that.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz_locale.h"
#include "platform/text.h"
#include "trellis/csv/csv_text_decoder.h"

namespace {

using trellis::CCsvTextDecoder;

struct Choice {
  CCsvTextDecoder::Form form;
  const char* charset;
};

constexpr Choice kChoices[] = {
    {CCsvTextDecoder::Form::utf16le, ""},
    {CCsvTextDecoder::Form::utf16be, ""},
    {CCsvTextDecoder::Form::charset, "SHIFT_JIS"},
    {CCsvTextDecoder::Form::charset, "GB18030"},
    {CCsvTextDecoder::Form::charset, "ISO-2022-JP"},
    {CCsvTextDecoder::Form::charset, "UTF-7"},
    {CCsvTextDecoder::Form::charset, "windows-1252"},
    {CCsvTextDecoder::Form::ansiLines, ""},
    // Converters that hold a character back to join it with the next.
    {CCsvTextDecoder::Form::charset, "CP1258"},
    {CCsvTextDecoder::Form::charset, "BIG5-HKSCS"},
};

std::string Decode(const Choice& c, std::string_view text, size_t first, size_t step) {
  CCsvTextDecoder decoder(c.form, c.charset);
  std::string out;
  size_t from = 0;
  size_t cut = first;
  while (cut < text.size()) {
    decoder.Decode(text.substr(from, cut - from), false, out);
    from = cut;
    cut += step;
  }
  decoder.Decode(text.substr(from), true, out);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  fuzzinput::UseLocale(static_cast<uint8_t>(data[0] / std::size(kChoices)));
  const Choice& choice = kChoices[data[0] % std::size(kChoices)];
  const size_t first = (size_t{data[1]} << 8) | data[2];
  const size_t step = 1 + data[3] % 16;
  const std::string_view text(reinterpret_cast<const char*>(data) + 4, size - 4);
  const std::string whole = Decode(choice, text, text.size(), 1);
  if (!platform::IsValidUtf8(whole)) std::abort();
  if (Decode(choice, text, first % (text.size() + 1), step) != whole) std::abort();
  return 0;
}
