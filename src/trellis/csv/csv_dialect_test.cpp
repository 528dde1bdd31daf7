// The dialect of the CSV files people have: the separator from the first
// lines, the encoding from the mark, the bytes and the locale.
#include "trellis/csv/csv_dialect.h"

#include <gtest/gtest.h>

#include <string>

#include "trellis/csv/csv_test_support.h"

namespace trellis {
namespace {

using testing::CsvTestDir;

std::string Utf16Le(std::u16string_view text, bool mark = true) {
  std::string bytes = mark ? "\xFF\xFE" : "";
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c & 0xFF));
    bytes.push_back(static_cast<char>(c >> 8));
  }
  return bytes;
}

std::string Utf16Be(std::u16string_view text) {
  std::string bytes = "\xFE\xFF";
  for (char16_t c : text) {
    bytes.push_back(static_cast<char>(c >> 8));
    bytes.push_back(static_cast<char>(c & 0xFF));
  }
  return bytes;
}

TEST(CsvDialectTest, TheSeparatorIsTheOneThatSplitsEveryLineAlike) {
  struct Case {
    const char* what;
    std::string bytes;
    char16_t separator;
    bool found;
  } cases[] = {
      {"commas", "Name,Fax\r\nAnn,0123\r\nBen,0456\r\n", u',', true},
      // A spreadsheet of a language with decimal commas writes semicolons;
      // the commas in its numbers split no line alike.
      {"semicolons", "Name;Fax;Amount\r\nAnn;0123;1,5\r\nBen;0456;12\r\n", u';', true},
      {"tabs", "Name\tFax\nAnn, Lee\t0123\nBen\t0456\n", u'\t', true},
      // Separators inside quotes, and a line break inside quotes, count for nothing.
      {"quoted", "Name;Fax\r\n\"Lee, Ann\";0123\r\n\"Ben\r\nCole; Jr\";0456\r\n", u';', true},
      // Comma first when both split alike.
      {"comma first", "a,b;c\r\nd,e;f\r\n", u',', true},
      {"blank lines passed over", "Name;Fax\r\n\r\nAnn;1\r\n\r\n", u';', true},
      {"a title row alone", "First Name;Last Name;Fax\r\n", u';', true},
      // Rows of different widths: the widest split of the first record.
      {"ragged", "a;b;c\r\nd;e\r\nf,g\r\n", u';', true},
      // More blank lines than records are compared: nothing to tell by, and
      // nothing left to take the extra record from.
      {"only blank lines", std::string(80, '\n'), u',', false},
      {"blank lines before the titles", std::string(60, '\n') + "Name;Fax\nAnn;1\n", u',', false},
      {"nothing to split", "Ann\r\nBen\r\n", u',', false},
      {"empty", "", u',', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CCsvDialect d = FindCsvDialect(c.bytes, {});
    EXPECT_EQ(d.separator, c.separator);
    EXPECT_EQ(d.bSeparatorFound, c.found);
  }
}

TEST(CsvDialectTest, ASampleCutShortDoesNotCountItsLastRecord) {
  // Cut inside the third record, which then splits with semicolons alone;
  // as the whole file it is a record, and commas split the lines unalike.
  const std::string bytes = "a,b;x\r\nc,d;y\r\ne;z";
  CCsvEncoding utf8;
  bool found = false;
  EXPECT_EQ(FindCsvSeparator(bytes, false, utf8, &found), u',');
  EXPECT_TRUE(found);
  EXPECT_EQ(FindCsvSeparator(bytes, true, utf8), u';');

  // Fifty records are compared. When the sample ends right after them, the
  // last may be cut short and is not counted (commas split the others
  // alike); with a record beyond them none is cut, and the fiftieth counts
  // (commas split unalike, the first record splits widest with semicolons).
  std::string lines;
  for (int i = 0; i < 49; ++i) lines += "a,b;c;d\n";
  EXPECT_EQ(FindCsvSeparator(lines + "a;b", false, utf8), u',');
  EXPECT_EQ(FindCsvSeparator(lines + "a;b\nx", false, utf8), u';');
}

TEST(CsvDialectTest, TheEncodingComesFromTheMarkTheBytesAndTheLocale) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* locale;
    CsvReadEncoding encoding;
    CsvEncodingFound foundBy;
    const char* charset;
    char16_t separator;
  } cases[] = {
      {"UTF-8 mark", "\xEF\xBB\xBFName;Fax\r\nM\xC3\xBCller;1\r\n", "C", CsvReadEncoding::utf8,
       CsvEncodingFound::byteOrderMark, "UTF-8", u';'},
      {"UTF-16LE mark", Utf16Le(u"Name\tFax\r\nAnn\t1\r\n"), "C", CsvReadEncoding::utf16le,
       CsvEncodingFound::byteOrderMark, "UTF-16LE", u'\t'},
      {"UTF-16BE mark", Utf16Be(u"Name;Fax\r\nAnn;1\r\n"), "C", CsvReadEncoding::utf16be,
       CsvEncodingFound::byteOrderMark, "UTF-16BE", u';'},
      {"UTF-8 without a mark", "Name,Fax\r\nM\xC3\xBCller,1\r\n", "de_DE.ISO-8859-1", CsvReadEncoding::utf8,
       CsvEncodingFound::validUtf8, "UTF-8", u','},
      {"ASCII", "Name,Fax\r\nAnn,1\r\n", "de_DE.ISO-8859-1", CsvReadEncoding::utf8, CsvEncodingFound::validUtf8,
       "UTF-8", u','},
      {"the locale's charset", "Name;Fax\r\nM\xFCller;1\r\n", "de_DE.ISO-8859-1", CsvReadEncoding::locale,
       CsvEncodingFound::locale, "ISO-8859-1", u';'},
      // In a UTF-8 locale bytes that are not UTF-8 are read in the code page
      // of the locale's language, as Windows wrote them.
      {"German in UTF-8", "Vorname;Fax\r\nJ\xF6rg;1\r\n", "de_DE.UTF-8", CsvReadEncoding::named,
       CsvEncodingFound::localeLanguage, "WINDOWS-1252", u';'},
      {"Polish in UTF-8", "Imi\xEA;Fax\r\n\xA3ukasz;1\r\n", "pl_PL.UTF-8", CsvReadEncoding::named,
       CsvEncodingFound::localeLanguage, "WINDOWS-1250", u';'},
      {"C locale", "N,F\r\n\xE9,1\r\n", "C", CsvReadEncoding::named, CsvEncodingFound::localeLanguage, "WINDOWS-1252",
       u','},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CsvTestDir dir;
    dir.Env().SetLocale(c.locale);
    for (bool fromFile : {false, true}) {
      CCsvDialect d;
      if (fromFile) {
        dir.Write("in.csv", c.bytes);
        ASSERT_EQ(FindCsvDialectOfFile(dir.File("in.csv"), {}, d), 0u);
      } else {
        d = FindCsvDialect(c.bytes, {});
      }
      EXPECT_EQ(d.encoding.encoding, c.encoding);
      EXPECT_EQ(d.encoding.foundBy, c.foundBy);
      EXPECT_EQ(CsvEncodingName(d.encoding), c.charset);
      EXPECT_EQ(d.separator, c.separator);
    }
  }
}

TEST(CsvDialectTest, EveryByteOfALargeFileIsCheckedForUtf8) {
  CsvTestDir dir;
  dir.Env().SetLocale("de_DE.UTF-8");
  // Thousands of ASCII rows, and a name in windows-1252 far beyond the first
  // bytes; then the same with a UTF-8 name, a character of which is cut
  // between two reads of the file.
  std::string rows = "Name;Fax\r\n";
  while (rows.size() < 3 * kCsvDialectSampleBytes - 1) rows += "Ann;0123\r\n";
  const std::string cp1252 = rows + "M\xFCller;1\r\n";
  std::string utf8 = "Name;Fax\r\n";
  while (utf8.size() != 2 * kCsvDialectSampleBytes - 1) utf8 += utf8.size() % 2 ? "x" : "y";
  utf8 += "\xC3\xBC;1\r\n";
  struct Case {
    const std::string* bytes;
    CsvReadEncoding encoding;
  } cases[] = {{&cp1252, CsvReadEncoding::named}, {&utf8, CsvReadEncoding::utf8}};
  for (const Case& c : cases) {
    dir.Write("big.csv", *c.bytes);
    CCsvDialect d;
    ASSERT_EQ(FindCsvDialectOfFile(dir.File("big.csv"), {}, d), 0u);
    EXPECT_EQ(d.encoding.encoding, c.encoding);
    EXPECT_EQ(FindCsvDialect(*c.bytes, {}).encoding.encoding, c.encoding);
  }
}

TEST(CsvDialectTest, WhatTheCallerGivesIsTaken) {
  CsvTestDir dir;
  dir.Write("in.csv", "\xEF\xBB\xBFName;Fax\r\nAnn;1\r\n");
  CCsvDialectChoice choice;
  choice.separator = u'\t';
  CCsvEncoding latin;
  latin.encoding = CsvReadEncoding::named;
  latin.charset = "ISO-8859-1";
  choice.encoding = latin;
  CCsvDialect d;
  ASSERT_EQ(FindCsvDialectOfFile(dir.File("in.csv"), choice, d), 0u);
  EXPECT_EQ(d.separator, u'\t');
  EXPECT_FALSE(d.bSeparatorFound);
  EXPECT_EQ(d.encoding.encoding, CsvReadEncoding::named);
  EXPECT_EQ(d.encoding.foundBy, CsvEncodingFound::given);
  EXPECT_EQ(d.encoding.charset, "ISO-8859-1");
}

TEST(CsvDialectTest, AFileThatCannotBeReadGivesItsError) {
  CsvTestDir dir;
  CCsvDialect d;
  EXPECT_EQ(FindCsvDialectOfFile(dir.File("missing.csv"), {}, d), 2u);
}

}  // namespace
}  // namespace trellis
