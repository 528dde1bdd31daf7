// The reader splits records on the bytes it has buffered and decodes files
// of other encodings piece by piece: whatever falls on the boundary of two
// reads of the file (a quoted line break, a doubled quote, a CR LF pair, a
// multibyte character, a UTF-16 pair) must read as it does when the whole
// file is in memory at once, and as the file means it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text.h"
#include "trellis/csv/ccsv_file.h"
#include "trellis/csv/csv_test_support.h"

namespace trellis {
// Named, so that the test files of the folder built as one unit keep
// their helpers apart.
namespace csv_buffers_test {
namespace {

using Records = std::vector<std::vector<std::u16string>>;

// The reader asks the file for this much at a time once it is larger.
constexpr size_t kChunk = 256 * 1024;

Records ReadAll(CCSVFile& file) {
  Records out;
  CStringArray fields;
  while (file.ReadRecord(fields) >= 0) out.push_back(fields.ToVector());
  return out;
}

struct Encoding {
  CsvReadEncoding encoding;
  std::string charset;
};

Records ReadFile(testing::CsvTestDir& dir, const std::string& bytes, const Encoding& e) {
  dir.Write("in.csv", bytes);
  CCSVFile file;
  EXPECT_EQ(file.Open(dir.File("in.csv")), 0u);
  EXPECT_EQ(file.UseEncoding(e.encoding, e.charset), 0u);
  return ReadAll(file);
}

Records ReadMemory(const std::string& bytes, const Encoding& e) {
  CCSVFile file;
  file.OpenBytes(bytes);
  EXPECT_EQ(file.UseEncoding(e.encoding, e.charset), 0u);
  return ReadAll(file);
}

std::string Utf16Le(std::u16string_view text) {
  std::string out;
  for (char16_t u : text) {
    out.push_back(static_cast<char>(u & 0xFF));
    out.push_back(static_cast<char>(u >> 8));
  }
  return out;
}

// `piece` begins `before` bytes ahead of the boundary of the first two
// reads: the first field of the file fills up to it.
std::string Straddling(const std::string& piece, size_t before, const std::string& rest = "\r\nlast,row\r\n") {
  return std::string(kChunk - before, 'x') + piece + rest;
}

TEST(CsvFileBuffersTest, WhatFallsOnTheBoundaryOfTwoReads) {
  testing::CsvTestDir dir;
  const Encoding utf8{CsvReadEncoding::utf8, ""};
  const std::u16string filler(kChunk, u'x');
  struct Case {
    const char* what;
    std::string piece;
    std::vector<std::u16string> tail;  // the first record's fields after the filler's
  } cases[] = {
      {"a quoted CR LF line break", ",\"q\r\nr\",z", {u"q\r\nr", u"z"}},
      {"a quoted bare LF", ",\"q\nr\"", {u"q\r\nr"}},
      {"a doubled quote", ",\"a\"\"b\"", {u"a\"b"}},
      {"text after the closing quote", ",\"a\"bc,d", {u"abc", u"d"}},
      {"a two-byte character", ",\xC3\xBC\xC3\xBC", {u"\u00FC\u00FC"}},
      {"a three-byte character", ",\xE2\x82\xAC\xE2\x82\xAC", {u"\u20AC\u20AC"}},
      {"a four-byte character", ",\xF0\x9F\x98\x80", {u"\U0001F600"}},
      {"a broken character", ",\xE2\x82,", {u"\uFFFD", u""}},
      {"a separator at the end of the line", ",a,", {u"a", u""}},
  };
  for (const Case& c : cases) {
    for (size_t before = 0; before <= c.piece.size(); ++before) {
      SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(before) + " bytes before the boundary");
      const std::string bytes = Straddling(c.piece, before);
      const Records records = ReadFile(dir, bytes, utf8);
      ASSERT_EQ(records, ReadMemory(bytes, utf8));
      ASSERT_EQ(records.size(), 2u);
      std::vector<std::u16string> first{filler.substr(0, kChunk - before)};
      first.insert(first.end(), c.tail.begin(), c.tail.end());
      ASSERT_EQ(records[0], first);
      ASSERT_EQ(records[1], (std::vector<std::u16string>{u"last", u"row"}));
    }
  }
  // A CR LF pair cut in two ends the line as a whole pair does.
  for (size_t before = 0; before <= 2; ++before) {
    const Records records = ReadFile(dir, Straddling("\r\n", before, "next\r\n"), utf8);
    ASSERT_EQ(records, (Records{{filler.substr(0, kChunk - before)}, {u"next"}})) << before;
  }
}

TEST(CsvFileBuffersTest, OtherEncodingsAcrossTheBoundary) {
  testing::CsvTestDir dir;
  const Encoding le{CsvReadEncoding::utf16le, ""};
  const Encoding sjis{CsvReadEncoding::named, "SHIFT_JIS"};
  // A pair of UTF-16 units, and a CR LF pair, that a read of the file cuts
  // (reads end at even offsets, so a pair is what a read can cut).
  for (const std::u16string& piece : {std::u16string(u",\U0001F600\U0001F600"), std::u16string(u"\r\n")}) {
    for (size_t before = 0; before <= Utf16Le(piece).size(); before += 2) {
      SCOPED_TRACE(before);
      const std::string bytes = std::string("\xFF\xFE") + Utf16Le(std::u16string((kChunk - 2 - before) / 2, u'x')) +
                                Utf16Le(piece) + Utf16Le(u",end\r\nlast\r\n");
      const Records records = ReadFile(dir, bytes, le);
      ASSERT_EQ(records, ReadMemory(bytes, le));
      ASSERT_EQ(records.back(), std::vector<std::u16string>{u"last"});
      if (piece.size() > 2) {
        ASSERT_EQ(records[0][1], u"\U0001F600\U0001F600");
      }
    }
  }
  // A two-byte Shift_JIS character cut in two.
  for (size_t before = 0; before <= 5; ++before) {
    SCOPED_TRACE(before);
    const std::string bytes = Straddling(",\x93\xFA\x96\x7B", before);
    const Records records = ReadFile(dir, bytes, sjis);
    ASSERT_EQ(records, ReadMemory(bytes, sjis));
    ASSERT_EQ(records[0][1], u"\u65E5\u672C");
  }
  // A line of the locale's charset that goes on across the boundary.
  dir.Env().SetLocale("de_DE.ISO-8859-1");
  const Encoding locale{CsvReadEncoding::locale, ""};
  for (size_t before = 0; before <= 4; ++before) {
    const std::string bytes = Straddling(",\xFC\r\n\xE4", before);
    const Records records = ReadFile(dir, bytes, locale);
    ASSERT_EQ(records, ReadMemory(bytes, locale));
    ASSERT_EQ(records[0][1], u"\u00FC") << before;
    ASSERT_EQ(records[1], std::vector<std::u16string>{u"\u00E4"}) << before;
  }
}

TEST(CsvFileBuffersTest, OneHugeLine) {
  testing::CsvTestDir dir;
  // Five megabytes in one record: a plain field, a quoted one with line
  // breaks and doubled quotes, and no line break at the end of the file.
  std::string plain, quoted;
  std::u16string quotedText;
  for (int i = 0; i < 200000; ++i) {
    plain += "plain text ";
    quoted += "say \"\"hi\"\"\n";
    quotedText += u"say \"hi\"\r\n";
  }
  const std::string bytes = plain + ",\"" + quoted + "\",tail";
  const Encoding utf8{CsvReadEncoding::utf8, ""};
  const Records records = ReadFile(dir, bytes, utf8);
  ASSERT_EQ(records.size(), 1u);
  ASSERT_EQ(records[0].size(), 3u);
  EXPECT_EQ(records[0][0], std::u16string(plain.begin(), plain.end()));
  EXPECT_EQ(records[0][1], quotedText);
  EXPECT_EQ(records[0][2], u"tail");
}

TEST(CsvFileBuffersTest, RecordBytesAreTheFieldsUnconverted) {
  CCSVFile file;
  const std::string bytes = std::string("a,\"b\"\"c\",\"d\ne\",M\xC3\xBC\xC3") + '\0' + ",\r\nlast";
  ASSERT_EQ(file.OpenForReadingBytes(bytes), 0u);
  CCsvFields fields;
  ASSERT_EQ(file.ReadRecordBytes(fields), 4);
  ASSERT_EQ(fields.GetSize(), 5);
  const std::vector<std::string_view> expected = {"a", "b\"c", "d\r\ne", std::string_view("M\xC3\xBC\xC3\x00", 5), ""};
  for (int32_t i = 0; i < fields.GetSize(); ++i) EXPECT_EQ(fields.GetAt(i), expected[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(fields.Column(1), "b\"c");
  EXPECT_EQ(fields.Column(9), "");
  // A NUL is a character of its field, a broken sequence one U+FFFD.
  std::u16string text;
  CCSVFile::DecodeField(fields.GetAt(3), text);
  EXPECT_EQ(text, std::u16string(u"M\u00FC\uFFFD\0", 4));
  ASSERT_EQ(file.ReadRecordBytes(fields), 1);
  EXPECT_EQ(fields.GetAt(0), "last");
  EXPECT_EQ(file.ReadRecordBytes(fields), -1);
  EXPECT_TRUE(fields.IsEmpty());
}

}  // namespace
}  // namespace csv_buffers_test
}  // namespace trellis
