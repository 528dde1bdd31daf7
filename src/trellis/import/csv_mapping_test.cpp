// Mappings of CSV columns onto an entry's fields: how they are read, what
// each makes of a row, the faults a person's mapping can have, and the
// text each mapping is shown as, which reads back to the same mapping.
#include "trellis/import/csv_mapping.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/text.h"

namespace trellis {
namespace {

std::u16string MapU16(std::string_view text) { return platform::Utf8ToUtf16(text); }
std::string MapU8(std::u16string_view text) { return platform::Utf16ToUtf8(text); }

CStringArray Row(std::initializer_list<std::string_view> fields) {
  CStringArray row;
  for (std::string_view f : fields) row.Add(MapU16(f));
  return row;
}

// The columns of a Google-like export.
CCsvColumns Titled() {
  CCsvColumns columns;
  columns.bTitled = true;
  for (const char* t : {"First Name", "Last Name ", "Phone 1 - Label", "Phone 1 - Value", "Phone 2 - Label",
                        "Phone 2 - Value", "Notes", "A|B", "Notes"}) {
    columns.titles.push_back(MapU16(t));
  }
  columns.nCount = static_cast<int32_t>(columns.titles.size());
  return columns;
}

CCsvFieldMapping Resolved(std::string_view text, const CCsvColumns& columns, bool lenient = false) {
  const CCsvParseResult parsed = ParseCsvMapping(MapU16(text));
  EXPECT_EQ(parsed.fault, CsvMappingFault::none) << text;
  CCsvFieldMapping mapping;
  EXPECT_EQ(ResolveCsvMapping(parsed.expression, columns, lenient, mapping).fault, CsvMappingFault::none) << text;
  return mapping;
}

TEST(CsvMappingTest, WhatAMappingMakesOfARow) {
  const CCsvColumns columns = Titled();
  //            First  Last   L1       V1     L2          V2     Notes   A|B  Notes
  const CStringArray full = Row({"Ann", "Lee", "Mobile", "111", "Work Fax", "222", "n1", "ab", "n2"});
  const CStringArray noFirst = Row({" ", "Lee", "home fax", "333", "", "", "", "", ""});
  const CStringArray noLast = Row({"Ann", "", "", "", "FAX", "444"});
  const CStringArray shortRow = Row({"Cy"});
  struct Case {
    const char* mapping;
    const CStringArray* row;
    const char* value;
  } cases[] = {
      {"First Name", &full, "Ann"},
      {"  first name  ", &full, "Ann"},  // any case, blanks around
      {"#2", &full, "Lee"},
      {"LAST NAME", &noLast, ""},
      {"{First Name} {Last Name}", &full, "Ann Lee"},
      {"{First Name} {Last Name}", &noFirst, "Lee"},
      {"{First Name} {Last Name}", &noLast, "Ann"},
      {"{First Name} {Last Name}", &shortRow, "Cy"},
      {"{Last Name}, {First Name} ({Notes})", &full, "Lee, Ann (n1)"},
      {"{Last Name}, {First Name} ({Notes})", &noFirst, "Lee"},
      {"{Last Name}, {First Name} ({Notes})", &noLast, "Ann"},
      {"Fax: {Phone 1 - Value}", &full, "Fax: 111"},
      {"Fax: {Phone 1 - Value}", &noLast, ""},
      {"Notes|First Name", &full, "n1"},
      {"First Name|Last Name", &noFirst, "Lee"},  // a blank cell is empty
      {"{Notes|Last Name}", &noFirst, "Lee"},
      {"Phone * - Value[Phone * - Label~fax]", &full, "222"},
      {"Phone * - Value[Phone * - Label~fax]", &noFirst, "333"},
      {"Phone * - Value[Phone * - Label~fax]", &noLast, "444"},
      {"Phone * - Value", &full, "111"},
      {"A\\|B", &full, "ab"},
      // Of two columns with the same title, the first.
      {"Notes", &full, "n1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mapping);
    EXPECT_EQ(MapU8(Resolved(c.mapping, columns).Evaluate(*c.row, false)), c.value);
  }
}

TEST(CsvMappingTest, SeveralValuesInOneCellGiveTheirFirst) {
  CCsvColumns columns;
  columns.nCount = 2;
  const CCsvFieldMapping mapping = Resolved("#2|#1", columns);
  struct Case {
    const char* cell;
    bool multiValued;
    const char* value;
  } cases[] = {
      {"a@example.org ::: b@example.org", true, "a@example.org"},
      {" ::: b@example.org", true, "b@example.org"},
      {"a@example.org ::: b@example.org", false, "a@example.org ::: b@example.org"},
      {"a:::b", true, "a:::b"},
      {" ::: ", true, "first"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(MapU8(mapping.Evaluate(Row({"first", c.cell}), c.multiValued)), c.value);
  }
}

TEST(CsvMappingTest, AMappingThatCannotBeReadSaysWhere) {
  struct Case {
    const char* mapping;
    CsvMappingFault fault;
    size_t position;
  } cases[] = {
      {"", CsvMappingFault::syntax, 0},
      {"   ", CsvMappingFault::syntax, 0},
      {"{First Name", CsvMappingFault::syntax, 0},
      {"First}", CsvMappingFault::syntax, 5},
      {"A||B", CsvMappingFault::syntax, 2},
      {"A|", CsvMappingFault::syntax, 2},
      {"{A|}", CsvMappingFault::syntax, 3},
      {"{A}{{B}}", CsvMappingFault::syntax, 4},
      {"Phone[Label]", CsvMappingFault::syntax, 5},
      {"Phone[Label~]", CsvMappingFault::syntax, 12},
      // A byte-order mark alone is no word: folded away, it would match every label.
      {"Phone[Label~\xEF\xBB\xBF ]", CsvMappingFault::syntax, 14},
      {"Phone[Label~fax", CsvMappingFault::syntax, 14},
      {"Fax\\", CsvMappingFault::syntax, 3},
      {"#0", CsvMappingFault::noSuchNumber, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mapping);
    const CCsvParseResult parsed = ParseCsvMapping(MapU16(c.mapping));
    EXPECT_EQ(parsed.fault, c.fault);
    EXPECT_EQ(parsed.nPosition, c.position);
    EXPECT_TRUE(parsed.expression.alternatives.empty());
  }
}

TEST(CsvMappingTest, AColumnThatIsNotThereIsAFaultUnlessLenient) {
  const CCsvColumns titled = Titled();
  CCsvColumns untitled;
  untitled.nCount = 3;
  struct Case {
    const char* mapping;
    const CCsvColumns* columns;
    CsvMappingFault fault;
    const char* text;
  } cases[] = {
      {"Fax", &titled, CsvMappingFault::noSuchColumn, "Fax"},
      {"{First Name} {Middle Name}", &titled, CsvMappingFault::noSuchColumn, "Middle Name"},
      {"E-mail * - Value", &titled, CsvMappingFault::noSuchColumn, "E-mail * - Value"},
      {"Phone * - Value[Phone * - Type~fax]", &titled, CsvMappingFault::noSuchColumn, "Phone 1 - Type"},
      {"#10", &titled, CsvMappingFault::noSuchNumber, "#10"},
      {"First Name", &untitled, CsvMappingFault::noTitles, "First Name"},
      {"#4", &untitled, CsvMappingFault::noSuchNumber, "#4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mapping);
    CCsvFieldMapping mapping;
    const CCsvResolveFault fault =
        ResolveCsvMapping(ParseCsvMapping(MapU16(c.mapping)).expression, *c.columns, false, mapping);
    EXPECT_EQ(fault.fault, c.fault);
    EXPECT_EQ(MapU8(fault.text), c.text);
    EXPECT_TRUE(mapping.IsEmpty());
    EXPECT_EQ(ResolveCsvMapping(ParseCsvMapping(MapU16(c.mapping)).expression, *c.columns, true, mapping).fault,
              CsvMappingFault::none);
  }
}

// Stars side by side share a run of digits among them in more ways than
// can be counted; each is tried once, and a run longer than any column's
// number is none.
TEST(CsvMappingTest, StarsSideBySideOverALongRunOfDigits) {
  CCsvColumns columns;
  columns.bTitled = true;
  columns.titles = {u"Phone 12 - Value", u"K" + std::u16string(130, u'8') + u"x", u"Fax 1234567890123456789"};
  columns.nCount = 3;
  struct Case {
    const char* mapping;
    std::vector<int32_t> columns;
  } cases[] = {
      {"Phone * - Value", {0}},
      {"Phone ** - Value", {0}},                   // 1 and 2
      {"K************x", {1}},                     // the first ways found
      {"K********************************y", {}},  // no way at all, each tried once
      {"Fax *", {}},                               // 19 digits: no column's number
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mapping);
    const CCsvParseResult parsed = ParseCsvMapping(MapU16(c.mapping));
    ASSERT_EQ(parsed.fault, CsvMappingFault::none);
    CCsvFieldMapping mapping;
    const CCsvResolveFault fault = ResolveCsvMapping(parsed.expression, columns, true, mapping);
    EXPECT_EQ(fault.fault, CsvMappingFault::none);
    std::vector<int32_t> found;
    for (const CCsvResolvedAlternative& a : mapping.alternatives) {
      for (const CCsvResolvedPiece& p : a.pieces) {
        for (const CCsvSource& source : p.choices) found.push_back(source.nColumn);
      }
    }
    EXPECT_EQ(found, c.columns);
  }
}

TEST(CsvMappingTest, EveryMappingReadsAsTheTextItIsShownAs) {
  const CCsvColumns titled = Titled();
  CCsvColumns untitled;
  untitled.nCount = 9;
  struct Case {
    const char* mapping;
    const CCsvColumns* columns;
    bool lenient;
    const char* text;
  } cases[] = {
      {"first name", &titled, false, "First Name"},
      {"#2", &titled, false, "Last Name"},
      {"#9", &titled, false, "#9"},  // the second "Notes" has no title of its own
      {"#1", &untitled, false, "#1"},
      {"{First Name} {Last Name}", &titled, false, "{First Name} {Last Name}"},
      {"Notes|#1", &titled, false, "Notes|First Name"},
      {"A\\|B", &titled, false, "A\\|B"},
      {"{ #2 }, {#1}", &titled, false, "{Last Name}, {First Name}"},
      {"Phone * - Value[Phone * - Label~FAX]", &titled, false,
       "Phone 1 - Value[Phone 1 - Label~fax]|Phone 2 - Value[Phone 2 - Label~fax]"},
      // A preset's columns the file leaves out are passed over, with the
      // text that would have stood beside them.
      {"Display Name|{First Name} {Middle Name} {Last Name}", &titled, true, "{First Name} {Last Name}"},
      {"{Title} {First Name} {Last Name} {Suffix}", &titled, true, "{First Name} {Last Name}"},
      {"Fax|E-mail", &titled, true, ""},
  };
  const CStringArray rows[] = {Row({"Ann", "Lee", "Mobile", "111", "Work Fax", "222", "n1", "ab", "n2"}),
                               Row({"", "Lee", "Fax", "333"}), Row({"Ann"})};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mapping);
    const CCsvFieldMapping mapping = Resolved(c.mapping, *c.columns, c.lenient);
    const std::u16string text = mapping.Text(*c.columns);
    EXPECT_EQ(MapU8(text), c.text);
    if (text.empty()) continue;
    const CCsvFieldMapping again = Resolved(MapU8(text), *c.columns);
    for (const CStringArray& row : rows) {
      EXPECT_EQ(again.Evaluate(row, false), mapping.Evaluate(row, false));
      EXPECT_EQ(again.Text(*c.columns), text);
    }
  }
}

// Whatever a file's title holds, the mapping by its number is shown as one
// that names the same column: a title written as it stands, or the number.
TEST(CsvMappingTest, AColumnByNumberIsShownAsATextThatNamesIt) {
  const std::u16string titles[] = {
      u"Fax",
      std::u16string(u"a\0b", 3),     // a NUL read from a UTF-16 file
      u"\uFFFE\u6101xF\u3000\u2000",  // a byte-order mark read the other way round, far blanks
      u"\u00DF fax",                  // folds to more letters than it has
      u"\uFB00",                      // a ligature: folds to "ff"
      u"\u0130stanbul",               // folds to "i" and a combining dot
      u"  ",
      u"a\\b",
      u"{x}",
      u"Phone * - Value",
      u"#2",
  };
  for (const std::u16string& title : titles) {
    SCOPED_TRACE(MapU8(title));
    CCsvColumns columns;
    columns.bTitled = true;
    columns.titles = {u"Other", title};
    columns.nCount = 2;
    const CCsvFieldMapping mapping = Resolved("#2", columns);
    const std::u16string text = mapping.Text(columns);
    const CCsvParseResult parsed = ParseCsvMapping(text);
    ASSERT_EQ(parsed.fault, CsvMappingFault::none) << MapU8(text);
    CCsvFieldMapping again;
    EXPECT_EQ(ResolveCsvMapping(parsed.expression, columns, false, again).fault, CsvMappingFault::none) << MapU8(text);
    int32_t column = -1;
    EXPECT_TRUE(again.IsPlainColumn(&column));
    EXPECT_EQ(column, 1) << MapU8(text);
  }
}

TEST(CsvMappingTest, OnlyOneColumnAsItStandsIsAnAssignment) {
  const CCsvColumns titled = Titled();
  int32_t column = -1;
  EXPECT_TRUE(Resolved("Last Name", titled).IsPlainColumn(&column));
  EXPECT_EQ(column, 1);
  for (const char* m : {"{Last Name}", "Last Name|Notes", "Phone 1 - Value[Phone 1 - Label~fax]", "Phone * - Value"}) {
    SCOPED_TRACE(m);
    EXPECT_FALSE(Resolved(m, titled).IsPlainColumn(&column));
  }
}

}  // namespace
}  // namespace trellis
