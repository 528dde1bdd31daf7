// How the columns of a CSV file make the fields of an entry, written as a
// person writes it on the command line:
//
//   Fax                        the column of that title (any case, blanks around it ignored)
//   #3                         the third column
//   Business Fax|Home Fax      the first of them that is not empty
//   {First Name} {Last Name}   the columns joined, with the text between them
//                              (beside an empty column that text is dropped)
//   Phone * - Value[Phone * - Label~fax]
//                              every column whose title has a number where the
//                              star stands, in their order, each only on rows
//                              where its label column holds "fax" (any case)
//
// A backslash takes the next character as it is ("\|", "\{", "\*"). An
// expression is read once (ParseCsvMapping), then resolved against the
// titles of a file (ResolveCsvMapping) and evaluated row by row.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "trellis/csv/cstring_array.h"

namespace trellis {

// Why an expression cannot be used. The values are those of
// TRELLIS_CSV_FAULT_* in companion.h.
enum class CsvMappingFault : uint32_t {
  none = 0,
  syntax = 1,        // it cannot be read (a brace or bracket not closed, nothing between two |)
  noSuchColumn = 2,  // no column has that title
  noTitles = 3,      // a title names a column, and the first row holds no titles
  noSuchNumber = 4,  // #N beyond the file's columns, or #0
  notMapped = 5,     // a required field has no column
  noSuchField = 6,   // the destination has no such field
};

// A column as the expression names it: by number or by a title, which may
// hold stars standing for numbers.
struct CCsvColumnName {
  int32_t nIndex = -1;                // #N: N - 1
  std::vector<std::u16string> parts;  // the title's text between its stars (one part: no star)
  bool HasStar() const { return parts.size() > 1; }
};

// One column, maybe taken only on rows where another column holds a word.
struct CCsvColumnTerm {
  CCsvColumnName column;
  bool bLabelled = false;
  CCsvColumnName label;
  std::u16string word;
};

// A piece of an alternative: text as it stands, or the first of some
// columns that is not empty.
struct CCsvPiece {
  bool bColumn = false;
  std::u16string text;
  std::vector<CCsvColumnTerm> choices;
};

struct CCsvAlternative {
  bool bJoined = false;  // written with braces: its pieces are joined
  std::vector<CCsvPiece> pieces;
};

struct CCsvExpression {
  std::vector<CCsvAlternative> alternatives;
};

struct CCsvParseResult {
  CsvMappingFault fault = CsvMappingFault::none;
  size_t nPosition = 0;  // where in the text it could not be read
  CCsvExpression expression;
};

CCsvParseResult ParseCsvMapping(std::u16string_view text);

// The columns of a file: their titles when its first row holds them.
struct CCsvColumns {
  bool bTitled = false;
  std::vector<std::u16string> titles;  // as the file holds them
  int32_t nCount = 0;                  // columns of the first row (or rows) read
};

// A column of the file, resolved.
struct CCsvSource {
  int32_t nColumn = -1;
  int32_t nLabel = -1;  // when >= 0, the column is taken only where this one holds `word`
  std::u16string word;  // case folded
};

struct CCsvResolvedPiece {
  bool bColumn = false;
  std::u16string text;
  std::vector<CCsvSource> choices;
};

struct CCsvResolvedAlternative {
  bool bJoined = false;
  std::vector<CCsvResolvedPiece> pieces;
};

// How one field is made of a row.
class CCsvFieldMapping {
 public:
  std::vector<CCsvResolvedAlternative> alternatives;

  bool IsEmpty() const { return alternatives.empty(); }
  // One column taken as it stands, as the wizard assigns one: its index.
  bool IsPlainColumn(int32_t* column) const;
  // The field's text for `row`. With `multiValued`, a cell holding several
  // values joined with " ::: " (as Google writes them) gives its first.
  std::u16string Evaluate(const CStringArray& row, bool multiValued) const;
  // The mapping written as an expression: by titles where they name one
  // column, else by number. ParseCsvMapping reads it back to the same.
  std::u16string Text(const CCsvColumns& columns) const;
};

struct CCsvResolveFault {
  CsvMappingFault fault = CsvMappingFault::none;
  std::u16string text;  // the title or number that names no column
};

// Resolves `expression` against `columns`. Strict (an expression a person
// wrote): a title or number that names no column is a fault. Lenient (a
// preset's): such columns are left out, and so is an alternative left with
// no column; the mapping may end up empty.
CCsvResolveFault ResolveCsvMapping(const CCsvExpression& expression, const CCsvColumns& columns, bool lenient,
                                   CCsvFieldMapping& mapping);

// A title as titles are compared: case folded, blanks (and a stray
// byte-order mark) around it removed.
std::u16string FoldCsvTitle(std::u16string_view title);

}  // namespace trellis
