/*
 * Checks the CSV reader and writer through their public calls, mostly with tables of input and
 * expected output. A reading test opens a text in memory or on disk, settles its encoding, then
 * drains it through ReadAll and compares counts and fields together. Writing tests open first and
 * then set m_nEncoding by hand, because a writer without an encoding puts nothing out. The
 * replacement tests work on real files in a test folder: they look at the old content, the
 * folder's entries and the error code after a success, a failure or a dropped file.
 */
#include "trellis/csv/ccsv_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/file.h"
#include "trellis/companion.h"
#include "trellis/csv/csv_test_support.h"

namespace trellis {
namespace {

using testing::CsvTestDir;
using Fields = std::vector<std::u16string>;

// Keeps the returned count beside the fields because the two can differ: "a,b," gives count 2 but
// three fields, the last one empty. Equality compares both.
struct ReadResult {
  int32_t count;
  Fields fields;
  bool operator==(const ReadResult&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. It goes
// through UTF-16 units, so a character outside the BMP shows as two escapes.
void PrintTo(const ReadResult& r, std::ostream* os) {
  *os << "{" << r.count << ":";
  // Brackets around each field keep an empty field visible: a count of 1 with two empty fields
  // prints as {1: [] []}.
  for (const auto& f : r.fields) {
    *os << " [";
    for (char16_t c : f) {
      if (c >= 32 && c < 127) {
        *os << static_cast<char>(c);
      } else {
        *os << "\\u" << std::hex << static_cast<int>(c) << std::dec;
      }
    }
    *os << "]";
  }
  *os << "}";
}

// Every record of the file until ReadRecord gives a negative result.
std::vector<ReadResult> ReadAll(CCSVFile& file) {
  std::vector<ReadResult> out;
  CStringArray fields;
  for (;;) {
    const int32_t n = file.ReadRecord(fields);
    // Both -1 and kCsvOutOfMemory stop the loop, while 0 must not: it is the valid result for an
    // empty line.
    if (n < 0) break;
    // ReadRecord empties the array on its next call, so the fields are taken out here.
    out.push_back({n, fields.ToVector()});
  }
  // A record that ended the reading leaves nothing behind.
  EXPECT_TRUE(fields.IsEmpty());
  return out;
}

// Reads a text from memory with the encoding found as for a file. Without a UTF-8 mark that is the
// ANSI code page, so the result depends on the locale at the time of the call. The open is checked
// with EXPECT because ASSERT cannot be used in a function that returns a value.
std::vector<ReadResult> ReadText(const std::string& text) {
  CCSVFile file;
  EXPECT_EQ(file.OpenForReadingBytes(text), 0u);
  return ReadAll(file);
}

// The name becomes part of the test's name, so it must be unique in its list and made of letters
// and digits. The text is a std::string so that it can hold a NUL when built with an explicit
// length.
struct ReaderCase {
  const char* name;
  std::string text;
  std::vector<ReadResult> records;
};

class RecordReaderTest : public ::testing::TestWithParam<ReaderCase> {
 protected:
  CsvTestDir m_dir;
};

TEST_P(RecordReaderTest, ReadsRecords) {
  const ReaderCase& c = GetParam();
  EXPECT_EQ(ReadText(c.text), c.records);
}

// A comma counts the field before it, and an empty rest after the last comma is added uncounted:
// "," gives count 1 with two fields. An empty line gives 0 and no field. Inside quotes a line
// break comes back as CR LF whichever form it had. On a continuation line a doubled quote is still
// one quote character, while a single one closes the field. A quote still open at the end loses
// its own record, not the earlier ones. The unmarked non-ASCII cases expect UTF-8 as the ANSI code
// page.
INSTANTIATE_TEST_SUITE_P(
    Dialect, RecordReaderTest,
    ::testing::Values(
        ReaderCase{"ThreePlainFields", "a,b,c\r\n", {{3, {u"a", u"b", u"c"}}}},
        ReaderCase{"TrailingCommaAddsUncountedEmptyField", "a,b,\r\n", {{2, {u"a", u"b", u""}}}},
        ReaderCase{"OnlyAComma", ",\n", {{1, {u"", u""}}}},
        ReaderCase{"EmptyLinesAreRecordsOfNoField", "\r\n\n", {{0, {}}, {0, {}}}},
        ReaderCase{"QuotedFieldHoldsComma", "\"Smith, John\",0123\n", {{2, {u"Smith, John", u"0123"}}}},
        ReaderCase{"DoubledQuoteStandsForOne", "\"say \"\"hi\"\"\"\n", {{1, {u"say \"hi\""}}}},
        ReaderCase{"EmptyQuotedField", "\"\",x\n", {{2, {u"", u"x"}}}},
        ReaderCase{"TextAfterClosingQuoteIsAppended", "\"ab\"cd,e\n", {{2, {u"abcd", u"e"}}}},
        ReaderCase{"QuotedFieldThenTrailingComma", "\"a\",\n", {{1, {u"a", u""}}}},
        ReaderCase{"SpaceBeforeQuoteMakesPlainField", " \"a\",b\n", {{2, {u" \"a\"", u"b"}}}},
        ReaderCase{"QuoteInsidePlainFieldIsText", "ab\"c,d\n", {{2, {u"ab\"c", u"d"}}}},
        ReaderCase{"FieldsAreNeverTrimmed", " a , b \n", {{2, {u" a ", u" b "}}}},
        ReaderCase{"QuotedFieldAcrossLinesJoinedWithCrLf",
                   "\"line1\nline2\",x\r\nnext\n",
                   {{2, {u"line1\r\nline2", u"x"}}, {1, {u"next"}}}},
        ReaderCase{"QuotedFieldAcrossCrLfAndEmptyLine", "\"a\r\n\r\nb\"\r\n", {{1, {u"a\r\n\r\nb"}}}},
        ReaderCase{"DoubledQuoteAtStartOfContinuationLine", "\"a\n\"\"b\"\n", {{1, {u"a\r\n\"b"}}}},
        ReaderCase{"QuoteClosingRightAtLineStart", "\"a\n\",b\n", {{2, {u"a\r\n", u"b"}}}},
        ReaderCase{"UnclosedLastFieldLosesOnlyThatRecord", "a,b\n\"open\nstill open", {{2, {u"a", u"b"}}}},
        ReaderCase{"UnclosedFieldOnLastLine", "x\n\"never closed", {{1, {u"x"}}}},
        ReaderCase{"LastLineWithoutLineBreak", "a\r\nb,c", {{1, {u"a"}}, {2, {u"b", u"c"}}}},
        ReaderCase{"LoneCrStaysInText", "a\rb,c\r\n", {{2, {u"a\rb", u"c"}}}},
        ReaderCase{"CrBeforeCrLfStays", "a\r\r\n", {{1, {u"a\r"}}}},
        ReaderCase{"CrAloneEndsNoLine", "a\rb\rc,d\r", {{2, {u"a\rb\rc", u"d\r"}}}},
        ReaderCase{"NulByteIsACharacter",
                   std::string("a\0b,\0\n", 6),
                   {{2, {std::u16string(u"a\0b", 3), std::u16string(1, 0)}}}},
        ReaderCase{"OnlyATitleLine", "Name,Fax\r\n", {{2, {u"Name", u"Fax"}}}}, ReaderCase{"EmptyFile", "", {}},
        ReaderCase{"Utf8MarkIsNotPartOfFirstField", "\xEF\xBB\xBFname,x\n", {{2, {u"name", u"x"}}}},
        ReaderCase{
            "Utf8TextAfterMark", "\xEF\xBB\xBF\"M\xC3\xBCller\",\xE4\xB8\xAD\n", {{2, {u"M\u00FCller", u"\u4E2D"}}}},
        ReaderCase{"IncompleteMarkIsAnsi", "\xEF\xBB,x", {{2, {u"\uFFFD", u"x"}}}},
        ReaderCase{"AnsiUtf8WithoutMark", "M\xC3\xBCller,1\n", {{2, {u"M\u00FCller", u"1"}}}}),
    [](const ::testing::TestParamInfo<ReaderCase>& info) { return std::string(info.param.name); });

// Pairs the result of opening with the encoding found. A refused UTF-16 file still has its
// encoding recorded, so a caller can tell why it was refused.
struct EncodingCase {
  const char* name;
  std::string text;
  uint32_t result;
  uint32_t encoding;
};

class EncodingTest : public ::testing::TestWithParam<EncodingCase> {
 protected:
  CsvTestDir m_dir;
};

// Goes through a file on disk, so the mark is looked for in bytes read by OpenForReading. Texts
// shorter than a mark must open normally as ANSI, the empty file included.
TEST_P(EncodingTest, IsTakenFromTheMark) {
  const EncodingCase& c = GetParam();
  m_dir.Write("in.csv", c.text);
  CCSVFile file;
  EXPECT_EQ(file.OpenForReading(m_dir.File("in.csv")), c.result);
  EXPECT_EQ(file.m_nEncoding, c.encoding);
  // A refused file is closed at once.
  EXPECT_EQ(file.IsOpen(), c.result == 0);
}

// Adjacent literals end a hex escape; the formatter would give each a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Marks, EncodingTest,
    ::testing::Values(EncodingCase{"Empty", "", 0, CSV_ENC_ANSI}, EncodingCase{"OneByte", "a", 0, CSV_ENC_ANSI},
                      EncodingCase{"LoneEF", "\xEF", 0, CSV_ENC_ANSI},
                      EncodingCase{"Utf8Mark", "\xEF\xBB\xBF", 0, CSV_ENC_UTF8},
                      EncodingCase{"Utf16LE", "\xFF\xFE" "a\0", ABIF_E_FAIL, CSV_ENC_UTF16LE},
                      EncodingCase{"Utf16BE", "\xFE\xFF", ABIF_E_FAIL, CSV_ENC_UTF16BE},
                      EncodingCase{"Plain", "name,fax\r\n", 0, CSV_ENC_ANSI}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(CsvFileAnsiTest, ReadsTheLocaleCodePage) {
  CsvTestDir dir;
  // Set before the text is opened, because the code page is decided at open. The lone byte FC is a
  // letter in ISO-8859-1 but broken UTF-8, so a reader that missed the locale would give U+FFFD
  // instead.
  dir.Env().SetLocale("de_DE.ISO-8859-1");
  // Adjacent literals end a hex escape; the formatter would give each a line.
  // clang-format off
  EXPECT_EQ(ReadText("M\xFCller,Stra\xDF" "e\r\n"), (std::vector<ReadResult>{{2, {u"M\u00FCller", u"Stra\u00DFe"}}}));
  // clang-format on
  // A UTF-8 mark still wins over the code page.
  EXPECT_EQ(ReadText("\xEF\xBB\xBFM\xC3\xBCller\n"), (std::vector<ReadResult>{{1, {u"M\u00FCller"}}}));
}

// Other separators than the comma: the same dialect, only the character
// between fields differs; a comma is then plain text.
TEST(CsvFileSeparatorTest, SemicolonAndTabSplitFieldsAsTheCommaDoes) {
  CsvTestDir dir;
  struct Case {
    char16_t separator;
    std::string text;
    std::vector<ReadResult> records;
  } cases[] = {
      {u';',
       "Name;Fax\r\n\"Lee; Ann\";0,5\r\nx;\r\n",
       {{2, {u"Name", u"Fax"}}, {2, {u"Lee; Ann", u"0,5"}}, {1, {u"x", u""}}}},
      {u'\t', "a\tb,c\t\"d\te\"\n\"multi\nline\"\tz\n", {{3, {u"a", u"b,c", u"d\te"}}, {2, {u"multi\r\nline", u"z"}}}},
  };
  for (const Case& c : cases) {
    CCSVFile file;
    // Set ahead of the open, so the case also requires that opening keeps the separator.
    file.SetSeparator(c.separator);
    ASSERT_EQ(file.OpenForReadingBytes(c.text), 0u);
    EXPECT_EQ(ReadAll(file), c.records);
  }
}

// Reading in an encoding the caller names instead of the one the first
// bytes suggest: a matching mark is skipped, the rest converted whole.
TEST(CsvFileEncodingTest, TheNamedEncodingIsUsed) {
  CsvTestDir dir;
  // The length is given because the text is full of NUL bytes, at which a plain literal would end.
  // After the mark come M, U+00FC, a comma, the pair D83D DE00 (U+1F600), a line feed and b.
  const std::string utf16le("\xFF\xFEM\0\xFC\0,\0\x3D\xD8\x00\xDE\n\0b\0", 16);
  // The same text with the two bytes of each unit swapped, so both orders must give equal records.
  const std::string utf16be("\xFE\xFF\0M\0\xFC\0,\xD8\x3D\xDE\x00\0\n\0b", 16);
  // The unit 010A is stored as 0A 01. Splitting the raw bytes at 0A would cut the line there, so
  // decoding has to come before splitting. An odd byte at the end becomes one U+FFFD, as in "a"
  // followed by half a unit.
  struct Case {
    const char* what;
    CsvReadEncoding encoding;
    std::string charset;
    std::string bytes;
    uint32_t result;
    std::vector<ReadResult> records;
  } cases[] = {
      // Adjacent literals end a hex escape; the formatter would give each a line.
      // clang-format off
      {"UTF-16 LE with its mark", CsvReadEncoding::utf16le, "", utf16le, 0,
       {{2, {u"M\u00FC", u"\U0001F600"}}, {1, {u"b"}}}},
      {"UTF-16 LE without", CsvReadEncoding::utf16le, "", utf16le.substr(2), 0,
       {{2, {u"M\u00FC", u"\U0001F600"}}, {1, {u"b"}}}},
      {"UTF-16 BE", CsvReadEncoding::utf16be, "", utf16be, 0, {{2, {u"M\u00FC", u"\U0001F600"}}, {1, {u"b"}}}},
      // A unit whose low byte is a line feed is no line break.
      {"UTF-16 LE, a unit ending in 0A", CsvReadEncoding::utf16le, "", std::string("\x0A\x01,\0a\0", 6), 0,
       {{2, {u"\u010A", u"a"}}}},
      {"UTF-16 LE, half a unit at the end", CsvReadEncoding::utf16le, "", std::string("a\0b", 3), 0,
       {{1, {u"a\uFFFD"}}}},
      {"UTF-8 with its mark", CsvReadEncoding::utf8, "", "\xEF\xBB\xBFM\xC3\xBC,1\n", 0, {{2, {u"M\u00FC", u"1"}}}},
      {"UTF-8 without", CsvReadEncoding::utf8, "", "M\xC3\xBC,1\n", 0, {{2, {u"M\u00FC", u"1"}}}},
      {"windows-1252", CsvReadEncoding::named, "windows-1252", "M\xFCller,\x80\n", 0,
       {{2, {u"M\u00FCller", u"\u20AC"}}}},
      {"a named UTF-8 loses its mark", CsvReadEncoding::named, "UTF-8", "\xEF\xBB\xBF" "a\n", 0, {{1, {u"a"}}}},
      {"a charset iconv does not know", CsvReadEncoding::named, "no-such-charset", "a\n", TRELLIS_E_OPTION, {}},
      {"the wizard's way refuses UTF-16", CsvReadEncoding::asTheWizard, "", utf16le, ABIF_E_FAIL, {}},
      // clang-format on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // From a file and from memory alike.
    dir.Write("in.csv", c.bytes);
    CCSVFile file, memory;
    // Open and not OpenForReading: the latter would also run DetermineEncoding, which skips a
    // UTF-8 mark and refuses UTF-16 before UseEncoding has its say.
    ASSERT_EQ(file.Open(dir.File("in.csv")), 0u);
    memory.OpenBytes(c.bytes);
    EXPECT_EQ(file.UseEncoding(c.encoding, c.charset), c.result);
    EXPECT_EQ(memory.UseEncoding(c.encoding, c.charset), c.result);
    // After a refused encoding there is nothing to read, so these cases end with the result code.
    if (c.result != 0) continue;
    EXPECT_EQ(ReadAll(file), c.records);
    EXPECT_EQ(ReadAll(memory), c.records);
  }
}

TEST(CsvFileEncodingTest, TheLocaleCharsetWhateverTheFirstBytes) {
  CsvTestDir dir;
  dir.Env().SetLocale("de_DE.ISO-8859-1");
  CCSVFile file;
  file.OpenBytes("\xEF\xBB\xBF\xFC\n");
  ASSERT_EQ(file.UseEncoding(CsvReadEncoding::locale), 0u);
  // In Latin-1 the three bytes of a UTF-8 mark are letters of the text.
  EXPECT_EQ(ReadAll(file), (std::vector<ReadResult>{{1, {u"\u00EF\u00BB\u00BF\u00FC"}}}));
  // The same object is opened again under another locale. The change must come before OpenBytes,
  // since the code page is decided at open. Now that it is UTF-8, the same three leading bytes are
  // a mark and are skipped.
  dir.Env().SetLocale("C.UTF-8");
  file.OpenBytes("\xEF\xBB\xBF\xC3\xBC\n");
  ASSERT_EQ(file.UseEncoding(CsvReadEncoding::locale), 0u);
  EXPECT_EQ(ReadAll(file), (std::vector<ReadResult>{{1, {u"\u00FC"}}}));
}

// The codes are those of Windows: 2 when the folder exists but the file does not, 3 when a folder
// on the way is missing.
TEST(CsvFileTest, OpenFailuresGiveTheSystemCode) {
  CsvTestDir dir;
  CCSVFile file;
  EXPECT_EQ(file.OpenForReading(dir.File("missing.csv")), 2u);
  EXPECT_EQ(file.OpenForReading(dir.File("no/such/folder.csv")), 3u);
  EXPECT_FALSE(file.IsOpen());
}

TEST(CsvFileTest, LinesOfAnyLengthAndBreaksAcrossReadBuffers) {
  CsvTestDir dir;
  // Lines around the reader's buffer sizes, so that a CR LF pair and a
  // quoted line break fall on every side of a buffer boundary.
  for (size_t len : {127u, 128u, 129u, 65535u, 262141u, 262142u, 262143u, 262144u, 262145u, 600000u}) {
    // The file is read 256 KiB (262144 bytes) at a time, and the first CR sits at offset len. At
    // 262143 the CR ends one load and the LF begins the next; at 262142 the pair just fits; at
    // 262144 both fall into the second load. With 600000 one line spans more than two loads.
    const std::string big(len, 'x');
    // The long text appears once as a plain field and once inside quotes after a line break, so
    // both ways of collecting a field cross a boundary. The last line has no break and must still
    // count as a record.
    dir.Write("long.csv", big + "\r\n\"q\r\n" + big + "\",end\r\ntail");
    CCSVFile file;
    ASSERT_EQ(file.OpenForReading(dir.File("long.csv")), 0u);
    const std::u16string wide(big.begin(), big.end());
    const std::vector<ReadResult> expected{{1, {wide}}, {2, {u"q\r\n" + wide, u"end"}}, {1, {u"tail"}}};
    EXPECT_EQ(ReadAll(file), expected) << "line length " << len;
    file.Close();
  }
}

// ReadString pays no heed to quotes: a break inside a quoted field ends the line, and the opening
// quote stays in the text. A CR at the very end with no LF after it is text too.
TEST(CsvFileTest, ReadStringGivesPhysicalLines) {
  CCSVFile file;
  ASSERT_EQ(file.OpenForReadingBytes(std::string_view("one\r\n\"two\nthree\r")), 0u);
  std::u16string line;
  std::vector<std::u16string> lines;
  while (file.ReadString(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"one", u"\"two", u"three\r"}));
}

TEST(CsvFileTest, ReadErrorRaisesTheSystemCode) {
  CsvTestDir dir;
  dir.Write("locked.csv", "a,b\r\nc,d\r\n");
  platform::CFile holder;
  // The holder shares everything, so the later open is not refused and the lock alone causes the
  // failure.
  ASSERT_EQ(holder.Open(dir.File("locked.csv"), platform::Access::readWrite, platform::Share::denyNone,
                        platform::Disposition::openExisting),
            0u);
  // The range reaches past the 10 bytes of the file, so the reader's first read is bound to touch
  // it.
  holder.LockRange(0, 100);
  CCSVFile file;
  // Opening works (no sharing restriction); reading the locked bytes does not.
  ASSERT_EQ(file.Open(dir.File("locked.csv")), 0u);
  try {
    // Open reported its outcome as a return value. This is the first call that reads, and a read
    // error comes as an exception, here 33, the Windows code for a lock violation.
    file.DetermineEncoding();
    FAIL() << "read of a locked range succeeded";
  } catch (const platform::CFileException& e) {
    EXPECT_EQ(e.m_lOsError, 33u);
  }
}

// ---- writing --------------------------------------------------------------------

struct WriterCase {
  const char* name;
  Fields fields;
  // The exact bytes expected, with the closing CR LF and without a byte-order mark.
  std::string bytes;
};

class RecordWriterTest : public ::testing::TestWithParam<WriterCase> {
 protected:
  CsvTestDir m_dir;
};

TEST_P(RecordWriterTest, WritesRecord) {
  const WriterCase& c = GetParam();
  CCSVFile file;
  file.OpenForWritingToMemory();
  // Must be set before the first record. Choosing UTF-8 here does not put a mark at the start of
  // the output.
  file.m_nEncoding = CSV_ENC_UTF8;
  CStringArray fields;
  for (const auto& f : c.fields) fields.Add(f);
  EXPECT_EQ(file.WriteRecord(fields), static_cast<int32_t>(c.fields.size()));
  EXPECT_EQ(file.MemoryText(), c.bytes);
}

// A comma, a quote or a line break makes a field quoted; spaces do not. A leading quote shows the
// doubling: "q becomes an opening quote, two quotes, q and a closing quote. Inside a field CR LF,
// a lone CR and a lone LF are each written as one LF, so CR CR LF gives two, while the record
// itself ends with CR LF. No field and one empty field give the same bytes.
INSTANTIATE_TEST_SUITE_P(
    Dialect, RecordWriterTest,
    ::testing::Values(WriterCase{"PlainFields", {u"a", u"b", u"c"}, "a,b,c\r\n"}, WriterCase{"NoFields", {}, "\r\n"},
                      WriterCase{"OneEmptyField", {u""}, "\r\n"}, WriterCase{"TwoEmptyFields", {u"", u""}, ",\r\n"},
                      WriterCase{"QuoteCommaAndLineBreak",
                                 {u"say \"hi\"", u"plain", u"l1\r\nl2"},
                                 "\"say \"\"hi\"\"\",plain,\"l1\nl2\"\r\n"},
                      WriterCase{"CommaIsQuoted", {u"Smith, John"}, "\"Smith, John\"\r\n"},
                      WriterCase{"LoneCrBecomesLf", {u"a\rb"}, "\"a\nb\"\r\n"},
                      WriterCase{"LfStaysLf", {u"a\nb"}, "\"a\nb\"\r\n"},
                      WriterCase{"CrCrLf", {u"a\r\r\nb"}, "\"a\n\nb\"\r\n"},
                      WriterCase{"SpacesKeptUnquoted", {u" x "}, " x \r\n"},
                      WriterCase{"LeadingQuote", {u"\"q"}, "\"\"\"q\"\r\n"},
                      WriterCase{"Utf8Text", {u"M\u00FCller", u"\u4E2D"}, "M\xC3\xBCller,\xE4\xB8\xAD\r\n"}),
    [](const ::testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

TEST(CsvFileAnsiTest, WritesDefaultCharacterForWhatTheCodePageCannotHold) {
  CsvTestDir dir;
  dir.Env().SetLocale("de_DE.ISO-8859-1");
  CCSVFile file;
  file.OpenForWritingToMemory();
  file.m_nEncoding = CSV_ENC_ANSI;
  // U+00FC fits ISO-8859-1 and becomes the byte FC. The two Chinese characters do not fit, and
  // each is replaced by one question mark.
  EXPECT_EQ(file.WriteRecord(CStringArray{u"M\u00FCller", u"\u4E2D\u6587"}), 2);
  EXPECT_EQ(file.MemoryText(), "M\xFCller,??\r\n");
}

TEST(CsvFileTest, NothingIsWrittenWithoutAnEncoding) {
  CCSVFile file;
  file.OpenForWritingToMemory();
  // The count is still 1: it tells how many fields the record had, not that bytes were written.
  EXPECT_EQ(file.WriteRecord(CStringArray{u"a"}), 1);
  EXPECT_EQ(file.MemoryText(), "");
}

// Written and read back, any record gives its fields again, with every line
// break inside a field as CR LF. (A record of one empty field is written as
// an empty line, which reads back as a record of no fields.)
TEST(CsvFileTest, RoundTripOfRandomRecords) {
  CsvTestDir dir;
  // Four of the ten characters are the ones the dialect treats specially (comma, quote, CR and
  // LF), so short random fields often hold them side by side. The two non-ASCII ones take two and
  // three bytes in UTF-8.
  const std::u16string alphabet = u"a ,\"\r\n\u00FC\u4E2D;'";
  // The fixed seed makes each run produce the same records, so a failure can be repeated.
  std::mt19937 rng(2950);
  std::vector<Fields> written;
  CCSVFile out;
  out.OpenForWritingToMemory();
  out.m_nEncoding = CSV_ENC_UTF8;
  for (int r = 0; r < 3000; ++r) {
    // Gives 0 to 5 fields of 0 to 6 characters, so records without fields and empty fields at the
    // end both occur.
    Fields record(rng() % 6);
    CStringArray array;
    for (auto& f : record) {
      const size_t len = rng() % 7;
      for (size_t i = 0; i < len; ++i) f.push_back(alphabet[rng() % alphabet.size()]);
      array.Add(f);
    }
    ASSERT_EQ(out.WriteRecord(array), static_cast<int32_t>(record.size()));
    written.push_back(record);
  }
  CCSVFile in;
  // The writer adds no mark, so one is put in front here. Without it the text would be read in the
  // ANSI code page, which depends on the locale.
  ASSERT_EQ(in.OpenForReadingBytes("\xEF\xBB\xBF" + out.MemoryText()), 0u);
  CStringArray fields;
  for (const Fields& record : written) {
    Fields expected;
    for (const auto& f : record) {
      std::u16string norm;
      for (size_t i = 0; i < f.size(); ++i) {
        // The CR of a pair is dropped and its LF then adds the whole CR LF. For CR CR LF the first
        // CR gives one break, the second is skipped and the LF gives another: two breaks, just as
        // the writer puts out two LFs.
        if (f[i] == u'\r' && i + 1 < f.size() && f[i + 1] == u'\n') continue;
        if (f[i] == u'\r' || f[i] == u'\n') {
          norm += u"\r\n";
        } else {
          norm.push_back(f[i]);
        }
      }
      expected.push_back(norm);
    }
    if (expected == Fields{u""}) expected.clear();
    // The count is not compared with the number of fields because it is one less when the last
    // field is empty: "a" and "" are written as "a," and read back with count 1.
    ASSERT_GE(in.ReadRecord(fields), 0);
    ASSERT_EQ(fields.ToVector(), expected);
  }
  // Nothing may be left over: a field wrongly split into two records would show here at the
  // latest.
  EXPECT_EQ(in.ReadRecord(fields), -1);
}

// ---- replacing a file -----------------------------------------------------------

class ReplaceTest : public ::testing::Test {
 protected:
  // The write budget is set through a free function and outlives the fixture, so it is put back
  // after each test. TearDown also runs when an ASSERT ended the test early.
  void TearDown() override { platform::SetWriteBudgetForTesting(-1); }
  // Lists what the folder holds, so that a temporary file left behind shows up. Directory order is
  // unspecified, hence the sort before comparing.
  std::vector<std::string> FolderEntries() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(m_dir.Path())) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Each record takes 58 bytes: 45 for the name, a comma, 10 digits and CR LF. The fields are
  // plain ASCII, so the size does not depend on the code page.
  void WriteRecords(CCSVFile& file, int count) {
    file.m_nEncoding = CSV_ENC_ANSI;
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(file.WriteRecord(CStringArray{u"Name " + std::u16string(40, u'x'), u"0123456789"}), 2);
    }
  }
  CsvTestDir m_dir;
};

TEST_F(ReplaceTest, NewContentTakesThePlaceOfTheOld) {
  m_dir.Write("out.csv", "old content\r\n");
  CCSVFile file;
  ASSERT_EQ(file.OpenForReplacing(m_dir.File("out.csv")), 0u);
  // While it is written, the file is held for exclusive use.
  platform::CFile other;
  // The second open asks for reading and denies nothing to others, yet gets 32, the Windows
  // sharing violation, because the replacement's own hold excludes it.
  EXPECT_EQ(other.Open(m_dir.File("out.csv"), platform::Access::read, platform::Share::denyNone,
                       platform::Disposition::openExisting),
            32u);
  file.m_nEncoding = CSV_ENC_ANSI;
  file.WriteRecord(CStringArray{u"a", u"b"});
  // Read between WriteRecord and Close: the record just written must not be visible under the
  // file's name yet.
  EXPECT_EQ(m_dir.Read("out.csv"), "old content\r\n");
  file.Close();
  EXPECT_EQ(m_dir.Read("out.csv"), "a,b\r\n");
  // After Close the temporary file must be gone, having become the file itself.
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"out.csv"});
}

TEST_F(ReplaceTest, FileHeldByAnotherOpenIsASharingViolation) {
  m_dir.Write("out.csv", "old\r\n");
  platform::CFile other;
  // Even a reader that shares everything stands in the way, since replacing needs the file for
  // itself. It stays open until the test ends.
  ASSERT_EQ(other.Open(m_dir.File("out.csv"), platform::Access::read, platform::Share::denyNone,
                       platform::Disposition::openExisting),
            0u);
  CCSVFile file;
  platform::CFileException error;
  EXPECT_EQ(file.OpenForReplacing(m_dir.File("out.csv"), &error), 32u);
  EXPECT_EQ(error.m_lOsError, 32u);
  // The exception object is filled although nothing is thrown, and it carries the path as the
  // caller gave it.
  EXPECT_EQ(error.m_strFileName, m_dir.File("out.csv"));
  EXPECT_EQ(m_dir.Read("out.csv"), "old\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"out.csv"});
}

TEST_F(ReplaceTest, MissingFolderLeavesNothing) {
  CCSVFile file;
  EXPECT_EQ(file.OpenForReplacing(m_dir.File("none/out.csv")), 3u);
  // The failed open must create neither the missing folder nor a temporary file.
  EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(ReplaceTest, DiskFullKeepsTheOldFileWhole) {
  m_dir.Write("out.csv", "old content\r\n");
  CCSVFile file;
  ASSERT_EQ(file.OpenForReplacing(m_dir.File("out.csv")), 0u);
  // Limited after the open, so that the failure comes while writing. The 5000 records need 290000
  // bytes, well over the budget.
  platform::SetWriteBudgetForTesting(100 * 1000);
  // Output is buffered, so the error may surface in WriteRecord or as late as Close. Both calls
  // are inside the try for that reason.
  try {
    WriteRecords(file, 5000);  // about 300 KB
    file.Close();
    FAIL() << "the full disk went unnoticed";
  } catch (const platform::CFileException& e) {
    // 112 is the Windows code for a full disk.
    EXPECT_EQ(e.m_lOsError, 112u);
  }
  // Drops the replacement without raising again. It comes before the checks because the folder
  // must then hold the old file and no temporary one.
  file.Abort();
  EXPECT_EQ(m_dir.Read("out.csv"), "old content\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"out.csv"});
}

TEST_F(ReplaceTest, DroppedWithoutCloseLeavesTheOldFile) {
  m_dir.Write("out.csv", "old\r\n");
  {
    // The inner block makes the destructor run before the checks; without a Close it has to
    // discard the new content.
    CCSVFile file;
    ASSERT_EQ(file.OpenForReplacing(m_dir.File("out.csv")), 0u);
    WriteRecords(file, 3);
  }
  EXPECT_EQ(m_dir.Read("out.csv"), "old\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"out.csv"});
}

TEST_F(ReplaceTest, KeepsThePermissionsOfTheReplacedFile) {
  m_dir.Write("out.csv", "old\r\n");
  // The new content arrives as a different file that takes the old one's place, so the permissions
  // have to be carried over to it.
  ASSERT_EQ(chmod(m_dir.File("out.csv").c_str(), 0640), 0);
  CCSVFile file;
  ASSERT_EQ(file.OpenForReplacing(m_dir.File("out.csv")), 0u);
  WriteRecords(file, 1);
  file.Close();
  struct stat st {};
  ASSERT_EQ(stat(m_dir.File("out.csv").c_str(), &st), 0);
  // The mask leaves out the file type bits, which st_mode holds as well.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
}  // namespace trellis
