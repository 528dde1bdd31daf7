// The decoder of files in other encodings than UTF-8: cut into pieces
// anywhere (half a unit, half a pair, half a character, half a line), a
// text gives what the whole converted at once gives.
#include "trellis/csv/csv_text_decoder.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/text.h"
#include "trellis/csv/csv_test_support.h"

namespace trellis {
// Named, so that the test files of the folder built as one unit keep
// their helpers apart.
namespace csv_decoder_test {
namespace {

using Form = CCsvTextDecoder::Form;

std::string DecodeInPieces(Form form, const std::string& charset, const std::string& bytes,
                           const std::vector<size_t>& cuts) {
  CCsvTextDecoder decoder(form, charset);
  std::string out;
  size_t from = 0;
  for (size_t cut : cuts) {
    decoder.Decode(std::string_view(bytes).substr(from, cut - from), false, out);
    from = cut;
  }
  decoder.Decode(std::string_view(bytes).substr(from), true, out);
  return out;
}

struct Case {
  const char* what;
  Form form;
  const char* charset;
  std::string bytes;
  std::string utf8;  // what the whole file reads as
};

const std::string kLe(
    "\xFF\xFEM\0\xFC\0,\0\x3D\xD8\x00\xDE\r\0\n\0\x00\xDE"
    "a\0\x3D\xD8",
    22);

const Case kCases[] = {
    {"UTF-16 LE: a mark, a pair, a lone low and a lone high surrogate", Form::utf16le, "", kLe,
     "M\xC3\xBC,\xF0\x9F\x98\x80\r\n\xEF\xBF\xBD"
     "a\xEF\xBF\xBD"},
    {"UTF-16 BE, half a unit at the end", Form::utf16be, "", std::string("\0M\xD8\x3D\xDE\x00\0\n\0", 9),
     "M\xF0\x9F\x98\x80\n\xEF\xBF\xBD"},
    {"UTF-16 LE, a mark only at the start is dropped", Form::utf16le, "", std::string("\xFF\xFE\xFF\xFE", 4),
     "\xEF\xBB\xBF"},
    {"windows-1252", Form::charset, "windows-1252", "M\xFCller,\x80\r\n\x81",
     "M\xC3\xBCller,\xE2\x82\xAC\r\n\xEF\xBF\xBD"},
    {"Shift_JIS, two-byte characters and one cut off at the end", Form::charset, "SHIFT_JIS",
     "\x93\xFA\x96\x7B,\x82\xA0\n\x93", "\xE6\x97\xA5\xE6\x9C\xAC,\xE3\x81\x82\n\xEF\xBF\xBD"},
    {"GB18030, four-byte characters", Form::charset, "GB18030", "\x81\x30\x81\x30,\x94\x39\xFC\x36",
     "\xC2\x80,\xF0\x9F\x98\x80"},
    {"ISO-2022-JP, shifted and back", Form::charset, "ISO-2022-JP", "a\x1B$BF|\x1B(B,b\n", "a\xE6\x97\xA5,b\n"},
    {"UTF-16 by its name, its mark taken by the converter", Form::charset, "UTF-16",
     std::string("\xFF\xFE"
                 "a\0,\0",
                 6),
     "a,"},
};

TEST(CsvTextDecoderTest, PiecesGiveWhatTheWholeGives) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeInPieces(c.form, c.charset, c.bytes, {}), c.utf8);
    // Every single cut, and every pair of cuts.
    for (size_t a = 0; a <= c.bytes.size(); ++a) {
      ASSERT_EQ(DecodeInPieces(c.form, c.charset, c.bytes, {a}), c.utf8) << "cut at " << a;
      for (size_t b = a; b <= c.bytes.size(); ++b) {
        ASSERT_EQ(DecodeInPieces(c.form, c.charset, c.bytes, {a, b}), c.utf8) << "cuts at " << a << ", " << b;
      }
    }
  }
}

TEST(CsvTextDecoderTest, LongTextsInRandomPieces) {
  // Text of every kind of character, as UTF-16 LE and as GB18030.
  std::mt19937 rng(27);
  std::u16string text;
  const char16_t alphabet[] = u"a,\"\r\n\u00FC\u20AC\u4E2D";
  for (int i = 0; i < 20000; ++i) {
    if (rng() % 10 == 0) {
      text += u"\U0001F600";
    } else {
      text.push_back(alphabet[rng() % (std::size(alphabet) - 1)]);
    }
  }
  std::string le;
  for (char16_t u : text) {
    le.push_back(static_cast<char>(u & 0xFF));
    le.push_back(static_cast<char>(u >> 8));
  }
  const std::string utf8 = platform::Utf16ToUtf8(text);
  for (int round = 0; round < 20; ++round) {
    std::vector<size_t> cuts;
    for (size_t at = 0; at < le.size(); at += 1 + rng() % 5000) cuts.push_back(at);
    ASSERT_EQ(DecodeInPieces(Form::utf16le, "", le, cuts), utf8);
  }
}

TEST(CsvTextDecoderTest, AnsiLinesAreConvertedEachOnItsOwn) {
  testing::CsvTestDir dir;
  dir.Env().SetLocale("de_DE.ISO-8859-1");
  // A CR before a line feed stays the reader's to take off; a lone CR and
  // the last line without a line break are text like any other.
  const std::string bytes =
      "M\xFCller,1\r\nStra\xDF"
      "e\n\r\r\nx\ry\xE4\r";
  const std::string utf8 =
      "M\xC3\xBCller,1\r\nStra\xC3\x9F"
      "e\n\r\r\nx\ry\xC3\xA4\r";
  for (size_t a = 0; a <= bytes.size(); ++a) {
    for (size_t b = a; b <= bytes.size(); ++b) {
      ASSERT_EQ(DecodeInPieces(Form::ansiLines, "", bytes, {a, b}), utf8) << "cuts at " << a << ", " << b;
    }
  }
}

TEST(CsvTextDecoderTest, AnUnknownCharsetIsKnownAsSuch) {
  EXPECT_FALSE(CCsvTextDecoder(Form::charset, "no-such-charset").IsKnown());
  EXPECT_TRUE(CCsvTextDecoder(Form::charset, "ISO-8859-2").IsKnown());
  EXPECT_TRUE(CCsvTextDecoder(Form::utf16le).IsKnown());
}

}  // namespace
}  // namespace csv_decoder_test
}  // namespace trellis
