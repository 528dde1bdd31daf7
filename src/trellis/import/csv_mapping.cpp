/*
 * Turns a written column expression into the text of one field, in three stages. The parser first
 * marks the characters that a backslash takes literally, then splits the text into alternatives,
 * pieces and column terms. The resolver replaces names and starred patterns with the column
 * indexes of one particular file, folding titles so that case and outer blanks do not count.
 * Evaluation then reads rows by those indexes and takes the first alternative that yields a value.
 * A mapping must therefore be resolved again for a file whose columns differ. Text writes a
 * resolved mapping back in the syntax the parser reads.
 */
#include "trellis/import/csv_mapping.h"

#include <QString>
#include <algorithm>

#include "platform/qt_text.h"

namespace trellis {

namespace {

constexpr char16_t kEscape = u'\\';
constexpr std::u16string_view kBlanks = u" \t";
// What Google Contacts puts between several values of one field.
constexpr std::u16string_view kValueJoint = u" ::: ";

bool IsBlank(std::u16string_view text) { return text.find_first_not_of(kBlanks) == std::u16string_view::npos; }

std::u16string_view Trimmed(std::u16string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::u16string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The text of an expression with its escapes told apart from the
// characters that mean something.
struct CMarked {
  // `text`, `escaped` and `origin` run in parallel and must keep the same length, since one index
  // is used for all three.
  std::u16string text;
  std::vector<bool> escaped;
  std::vector<size_t> origin;  // where each character stands in the expression
  size_t start = 0;            // where the text begins there, and ends
  size_t end = 0;
};

// Drops each backslash and flags the character after it. `A\|B` becomes the text "A|B" with only
// the middle character escaped and origins 0, 1, 3. A backslash with nothing after it sets
// `dangling` and ends the scan.
CMarked Mark(std::u16string_view text, size_t base, bool* dangling) {
  CMarked m;
  m.start = base;
  m.end = base + text.size();
  for (size_t i = 0; i < text.size(); ++i) {
    const bool escape = text[i] == kEscape;
    if (escape && i + 1 == text.size()) {
      *dangling = true;
      break;
    }
    // Recorded before `i` moves on, so that a fault at an escaped character points at its
    // backslash.
    m.origin.push_back(base + i);
    if (escape) ++i;
    m.text.push_back(text[i]);
    m.escaped.push_back(escape);
  }
  return m;
}

// Syntax checks go through here rather than comparing `text` directly, because an escaped brace,
// star or bar is plain text.
bool Is(const CMarked& m, size_t i, char16_t c) { return m.text[i] == c && !m.escaped[i]; }

CMarked Slice(const CMarked& m, size_t from, size_t to) {
  CMarked s;
  s.text = m.text.substr(from, to - from);
  s.escaped.assign(m.escaped.begin() + static_cast<ptrdiff_t>(from), m.escaped.begin() + static_cast<ptrdiff_t>(to));
  s.origin.assign(m.origin.begin() + static_cast<ptrdiff_t>(from), m.origin.begin() + static_cast<ptrdiff_t>(to));
  // An empty slice still needs a position for its fault. In "A||B" the middle part starts at 2,
  // where the second bar stands; in "A|" the last part lies past the final character and takes the
  // end, also 2.
  s.start = from < m.origin.size() ? m.origin[from] : m.end;
  s.end = to < m.origin.size() ? m.origin[to] : m.end;
  return s;
}

// Blanks around a column's name belong to no title.
CMarked TrimMarked(const CMarked& m) {
  // Escaped blanks stop the trimming, because the backslash made them part of the text.
  size_t from = 0, to = m.text.size();
  while (from < to && !m.escaped[from] && kBlanks.find(m.text[from]) != std::u16string_view::npos) ++from;
  while (to > from && !m.escaped[to - 1] && kBlanks.find(m.text[to - 1]) != std::u16string_view::npos) --to;
  return Slice(m, from, to);
}

// Splits at every unescaped `separator` outside braces and brackets.
std::vector<CMarked> SplitTop(const CMarked& m, char16_t separator) {
  // Gives one part more than there are separators, so empty parts are kept for the caller to
  // reject. A stray closing brace leaves the depth at zero, and an opening one without its partner
  // keeps the rest in one part; both are reported later, when the part itself is read.
  std::vector<CMarked> parts;
  int depth = 0;
  size_t from = 0;
  for (size_t i = 0; i < m.text.size(); ++i) {
    if (Is(m, i, u'{') || Is(m, i, u'[')) ++depth;
    if ((Is(m, i, u'}') || Is(m, i, u']')) && depth > 0) --depth;
    if (depth == 0 && Is(m, i, separator)) {
      parts.push_back(Slice(m, from, i));
      from = i + 1;
    }
  }
  parts.push_back(Slice(m, from, m.text.size()));
  return parts;
}

class CParser {
 public:
  CCsvParseResult result;

  // Keeps the first fault and ignores later ones. Returning false lets a caller report and give up
  // in one statement.
  bool Fail(size_t position) {
    if (result.fault == CsvMappingFault::none) {
      result.fault = CsvMappingFault::syntax;
      result.nPosition = position;
    }
    return false;
  }

  static size_t Where(const CMarked& m, size_t i) { return i < m.origin.size() ? m.origin[i] : m.end; }

  // Expects a fresh `name` and fills either `nIndex` or `parts`. After success with a title,
  // `parts` has at least one element, which FoldedParts relies on.
  bool ColumnName(const CMarked& raw, CCsvColumnName& name) {
    const CMarked m = TrimMarked(raw);
    if (m.text.empty()) return Fail(raw.start);
    for (size_t i = 0; i < m.text.size(); ++i) {
      if (Is(m, i, u'{') || Is(m, i, u'}') || Is(m, i, u'[') || Is(m, i, u']') || Is(m, i, u'~')) {
        return Fail(Where(m, i));
      }
    }
    // An escaped hash, or a hash followed by anything but digits, falls through and is read as a
    // title.
    if (Is(m, 0, u'#') && m.text.size() > 1 &&
        std::all_of(m.text.begin() + 1, m.text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
      int64_t n = 0;
      // Clamping after each digit keeps the product within 64 bits however long the number is.
      // #99999999999 ends as INT32_MAX, and the resolver then compares it with the file's column
      // count like any other number.
      for (size_t i = 1; i < m.text.size(); ++i) n = std::min<int64_t>(n * 10 + (m.text[i] - u'0'), INT32_MAX);
      if (n == 0) {
        // Set directly because Fail would record a syntax fault, and #0 is well formed but counts
        // from one.
        result.fault = CsvMappingFault::noSuchNumber;
        result.nPosition = Where(m, 0);
        return false;
      }
      name.nIndex = static_cast<int32_t>(n - 1);
      return true;
    }
    // "Phone * - Value" gives "Phone " and " - Value". A star at either end leaves an empty part
    // there, so the number of stars is always one less than the number of parts.
    name.parts.emplace_back();
    for (size_t i = 0; i < m.text.size(); ++i) {
      if (Is(m, i, u'*')) {
        name.parts.emplace_back();
      } else {
        name.parts.back().push_back(m.text[i]);
      }
    }
    return true;
  }

  // Reads `column` or `column[label~word]`. The first unescaped opening bracket divides the two,
  // and its partner has to be the last character once outer blanks are gone.
  bool Term(const CMarked& raw, CCsvColumnTerm& term) {
    const CMarked m = TrimMarked(raw);
    size_t open = m.text.size();
    for (size_t i = 0; i < m.text.size(); ++i) {
      if (Is(m, i, u'[')) {
        open = i;
        break;
      }
    }
    // An empty term also leaves here, since `open` and the size are then both 0. The lines below
    // can therefore subtract one from the size.
    if (open == m.text.size()) return ColumnName(m, term.column);
    if (!Is(m, m.text.size() - 1, u']')) return Fail(Where(m, m.text.size() - 1));
    if (!ColumnName(Slice(m, 0, open), term.column)) return false;
    const CMarked inner = Slice(m, open + 1, m.text.size() - 1);
    size_t tilde = inner.text.size();
    for (size_t i = 0; i < inner.text.size(); ++i) {
      if (Is(inner, i, u'~')) {
        tilde = i;
        break;
      }
    }
    if (tilde == inner.text.size()) return Fail(Where(m, open));
    term.bLabelled = true;
    if (!ColumnName(Slice(inner, 0, tilde), term.label)) return false;
    const CMarked word = TrimMarked(Slice(inner, tilde + 1, inner.text.size()));
    // The word is folded once here because Cell searches for it in a label cell folded the same
    // way.
    term.word = FoldCsvTitle(word.text);
    // Folded, as it is compared: a stray byte-order mark alone is no word,
    // and would match every label.
    if (term.word.empty()) return Fail(Where(m, m.text.size() - 1));
    return true;
  }

  // Serves the inside of one pair of braces, where a bar separates columns to be tried in order. A
  // bar within brackets does not split.
  bool Choices(const CMarked& m, std::vector<CCsvColumnTerm>& choices) {
    for (const CMarked& part : SplitTop(m, u'|')) {
      CCsvColumnTerm term;
      if (!Term(part, term)) return false;
      choices.push_back(std::move(term));
    }
    return true;
  }

  // Collects literal text until a brace opens, then stores that text and the column as separate
  // pieces. Empty text is not stored, so "{A}{B}" makes two column pieces side by side, and two
  // columns never have more than one text piece between them.
  bool Joined(const CMarked& m, CCsvAlternative& alternative) {
    alternative.bJoined = true;
    CCsvPiece text;
    for (size_t i = 0; i < m.text.size(); ++i) {
      if (Is(m, i, u'}') || Is(m, i, u'[') || Is(m, i, u']')) return Fail(Where(m, i));
      if (!Is(m, i, u'{')) {
        text.text.push_back(m.text[i]);
        continue;
      }
      size_t close = i + 1;
      while (close < m.text.size() && !Is(m, close, u'}')) {
        if (Is(m, close, u'{')) return Fail(Where(m, close));
        ++close;
      }
      // An unclosed brace is reported where it opens, not at the end of the text.
      if (close == m.text.size()) return Fail(Where(m, i));
      if (!text.text.empty()) alternative.pieces.push_back(std::move(text));
      // The moved-from piece is replaced so that the next stretch of text starts from a known
      // empty state.
      text = CCsvPiece();
      CCsvPiece column;
      column.bColumn = true;
      if (!Choices(Slice(m, i + 1, close), column.choices)) return false;
      alternative.pieces.push_back(std::move(column));
      // The loop's own increment then steps past the closing brace.
      i = close;
    }
    if (!text.text.empty()) alternative.pieces.push_back(std::move(text));
    return true;
  }

  // Stops at the first fault and may leave earlier alternatives in `result.expression`;
  // ParseCsvMapping clears them.
  void Parse(std::u16string_view text) {
    bool dangling = false;
    const CMarked all = Mark(text, 0, &dangling);
    if (dangling) {
      Fail(text.size() - 1);
      return;
    }
    for (const CMarked& part : SplitTop(all, u'|')) {
      CCsvAlternative alternative;
      // The predicate receives just a character, so it counts its own index to ask Is about the
      // escape. An escaped brace does not turn a title into a joined alternative.
      const bool joined = std::any_of(part.text.begin(), part.text.end(),
                                      [&, i = size_t{0}](char16_t) mutable { return Is(part, i++, u'{'); });
      if (joined) {
        if (!Joined(part, alternative)) return;
      } else {
        CCsvPiece piece;
        piece.bColumn = true;
        CCsvColumnTerm term;
        if (!Term(part, term)) return;
        piece.choices.push_back(std::move(term));
        alternative.pieces.push_back(std::move(piece));
      }
      result.expression.alternatives.push_back(std::move(alternative));
    }
  }
};

// ---- resolving ----------------------------------------------------------------

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A star stands for the number in a column's title: a run of digits, of
// no more than a column's number can have.
constexpr size_t kMostStarDigits = 18;

// Whether the folded `title` is `parts` with a run of digits for each star
// between them; the runs in `numbers`. Of several ways the longest runs
// first are taken. Each place of each part is tried once: with stars side
// by side, the ways to split a long run of digits among them grow beyond
// any count.
class CStarMatch {
 public:
  // One flag for each part and each offset from 0 to the title's length inclusive, since the last
  // part may be tried at the very end. The title and the parts are referred to, not copied, and
  // must outlive the object.
  CStarMatch(std::u16string_view title, const std::vector<std::u16string>& parts)
      : m_title(title), m_parts(parts), m_tried(parts.size() * (title.size() + 1), false) {}

  // Matches the parts from `part` on against the title from `at` on. On success `numbers` has one
  // run per star; on failure what this call added has been taken off again.
  bool Match(size_t part, size_t at, std::vector<std::u16string>& numbers) {
    const size_t state = part * (m_title.size() + 1) + at;
    // A state seen before can be given up at once, because a success ends the whole search and is
    // never asked for again.
    if (m_tried[state]) return false;  // it failed there before
    m_tried[state] = true;
    const std::u16string& p = m_parts[part];
    std::u16string_view title = m_title.substr(at);
    if (title.substr(0, p.size()) != p) return false;
    title.remove_prefix(p.size());
    if (part + 1 == m_parts.size()) return title.empty();
    size_t run = 0;
    while (run < title.size() && run < kMostStarDigits && IsDigit(title[run])) ++run;
    // With two stars over "12", the first takes "12" and leaves the second nothing, so it backs
    // off to "1" and the second takes "2". A star needs at least one digit: when `run` is 0 the
    // loop does not start.
    for (size_t n = run; n >= 1; --n) {
      numbers.emplace_back(title.substr(0, n));
      if (Match(part + 1, at + p.size() + n, numbers)) return true;
      numbers.pop_back();
    }
    return false;
  }

 private:
  std::u16string_view m_title;
  const std::vector<std::u16string>& m_parts;
  std::vector<bool> m_tried;
};

// `numbers` should be empty on entry. A name without a star is a single part, and the match is
// then plain equality with the folded title.
bool MatchStars(std::u16string_view title, const std::vector<std::u16string>& parts,
                std::vector<std::u16string>& numbers) {
  return CStarMatch(title, parts).Match(0, 0, numbers);
}

// FoldCsvTitle would not do for the separate parts, as it would strip the blanks beside a star:
// "Phone " must keep its blank to match "phone 1".
std::vector<std::u16string> FoldedParts(const CCsvColumnName& name) {
  std::vector<std::u16string> parts;
  for (size_t i = 0; i < name.parts.size(); ++i) {
    std::u16string folded = platform::ToQString(name.parts[i]).toCaseFolded().toStdU16String();
    parts.push_back(std::move(folded));
  }
  // Blanks around the whole title are not compared.
  parts.front().erase(0, std::min(parts.front().find_first_not_of(kBlanks), parts.front().size()));
  const size_t last = parts.back().find_last_not_of(kBlanks);
  // A last part of nothing but blanks is emptied altogether.
  parts.back().erase(last == std::u16string::npos ? 0 : last + 1);
  return parts;
}

// Fills the stars in order with the numbers found elsewhere: "Phone * - Label" with "2" becomes
// "Phone 2 - Label". Surplus numbers are ignored, and a star without a number becomes nothing.
std::u16string Substituted(const CCsvColumnName& name, const std::vector<std::u16string>& numbers) {
  std::u16string text;
  for (size_t i = 0; i < name.parts.size(); ++i) {
    text += name.parts[i];
    if (i + 1 < name.parts.size()) text += i < numbers.size() ? numbers[i] : std::u16string();
  }
  return text;
}

// The name as it appears in a fault, in the spelling given and with the number counted from one
// again.
std::u16string NameText(const CCsvColumnName& name) {
  if (name.nIndex >= 0) return u"#" + QString::number(name.nIndex + 1).toStdU16String();
  std::u16string text;
  for (size_t i = 0; i < name.parts.size(); ++i) text += (i ? u"*" : u"") + name.parts[i];
  return text;
}

// Folds the file's titles once and then serves all terms of one expression. It refers to the
// columns it was given, so they must outlive it.
class CResolver {
 public:
  CResolver(const CCsvColumns& columns, bool lenient) : m_columns(columns), m_bLenient(lenient) {
    for (const std::u16string& t : columns.titles) m_folded.push_back(FoldCsvTitle(t));
  }

  CCsvResolveFault fault;

  // The columns a name stands for, in column order, with the numbers its
  // stars matched; empty (and, strictly, a fault) when there are none.
  std::vector<std::pair<int32_t, std::vector<std::u16string>>> Columns(const CCsvColumnName& name) {
    std::vector<std::pair<int32_t, std::vector<std::u16string>>> found;
    if (name.nIndex >= 0) {
      if (name.nIndex < m_columns.nCount) {
        found.push_back({name.nIndex, {}});
      } else {
        Fault(CsvMappingFault::noSuchNumber, NameText(name));
      }
      return found;
    }
    // Numbers are handled above this check, so they work in a file without titles while a title
    // cannot.
    if (!m_columns.bTitled) {
      Fault(CsvMappingFault::noTitles, NameText(name));
      return found;
    }
    const std::vector<std::u16string> parts = FoldedParts(name);
    for (size_t c = 0; c < m_folded.size(); ++c) {
      std::vector<std::u16string> numbers;
      if (MatchStars(m_folded[c], parts, numbers)) {
        found.push_back({static_cast<int32_t>(c), numbers});
        // Of two columns with the same title the first is meant.
        if (!name.HasStar()) break;
      }
    }
    if (found.empty()) Fault(CsvMappingFault::noSuchColumn, NameText(name));
    return found;
  }

  // One term can give several sources, one for each column its stars match, in column order. With
  // a starred label, each of these columns gets the label carrying its own numbers, so "Phone 2 -
  // Value" is paired with "Phone 2 - Label".
  std::vector<CCsvSource> Sources(const CCsvColumnTerm& term) {
    std::vector<CCsvSource> sources;
    for (const auto& [column, numbers] : Columns(term.column)) {
      CCsvSource source;
      source.nColumn = column;
      if (term.bLabelled) {
        CCsvColumnName label = term.label;
        // The filled-in title becomes the single part, so the lookup below treats it as a name
        // without stars and finds at most one column.
        if (label.HasStar()) label.parts = {Substituted(label, numbers)};
        const auto labels = Columns(label);
        // The column is left out rather than taken unconditionally. In strict mode Columns has
        // also recorded a fault by now, which makes the whole mapping fail.
        if (labels.empty()) continue;
        source.nLabel = labels.front().first;
        source.word = term.word;
      }
      sources.push_back(std::move(source));
    }
    return sources;
  }

 private:
  void Fault(CsvMappingFault f, std::u16string text) {
    // The first fault is the one reported, and lenient resolving records none, so a caller sees
    // missing columns merely as empty results.
    if (m_bLenient || fault.fault != CsvMappingFault::none) return;
    fault.fault = f;
    fault.text = std::move(text);
  }

  const CCsvColumns& m_columns;
  bool m_bLenient;
  std::vector<std::u16string> m_folded;
};

// A cell's text as a mapping takes it.
std::u16string_view Cell(const CStringArray& row, const CCsvSource& source, bool multiValued) {
  // Rows may be shorter than the first one; a cell beyond the end counts as empty.
  if (source.nColumn >= row.GetSize()) return {};
  if (source.nLabel >= 0) {
    if (source.nLabel >= row.GetSize()) return {};
    // The word may stand anywhere in the label, so "fax" accepts "Work Fax" as well as "FAX".
    if (FoldCsvTitle(row[source.nLabel]).find(source.word) == std::u16string::npos) return {};
  }
  std::u16string_view text = row[source.nColumn];
  if (!multiValued) return text;
  while (!text.empty()) {
    const size_t joint = text.find(kValueJoint);
    const std::u16string_view value = text.substr(0, joint);
    if (!IsBlank(value) || joint == std::u16string_view::npos) return value;
    text.remove_prefix(joint + kValueJoint.size());
  }
  return text;
}

// Tries the choices in order and returns the first that is not blank, with its outer blanks still
// on. Joined alternatives trim it afterwards; others take it unchanged.
std::u16string_view PieceValue(const CStringArray& row, const CCsvResolvedPiece& piece, bool multiValued) {
  for (const CCsvSource& source : piece.choices) {
    const std::u16string_view value = Cell(row, source, multiValued);
    if (!IsBlank(value)) return value;
  }
  return {};
}

// The backslash is escaped whatever `special` holds, since the parser would otherwise take it as
// an escape of the next character.
std::u16string Escaped(std::u16string_view text, std::u16string_view special) {
  std::u16string out;
  for (char16_t c : text) {
    if (c == kEscape || special.find(c) != std::u16string_view::npos) out.push_back(kEscape);
    out.push_back(c);
  }
  return out;
}

// A column that is not there is empty on every row: it goes, and with it
// the text that would have stood before it and, for the first and the last
// column, the text after it, which could never stand either. What is left
// makes the same texts of every row, and reads as the mapping it is.
void DropMissingColumns(CCsvResolvedAlternative& alternative) {
  // Take a first name, a missing middle name and a last name with a blank between each: the
  // missing column goes with the blank before it, leaving one blank between the other two. If a
  // title column at the front is missing, the blank after it goes as well, so the first name
  // leads.
  std::vector<CCsvResolvedPiece>& p = alternative.pieces;
  for (size_t i = 0; i < p.size();) {
    if (!p[i].bColumn || !p[i].choices.empty()) {
      ++i;
      continue;
    }
    const bool firstColumn = std::none_of(p.begin(), p.begin() + static_cast<ptrdiff_t>(i),
                                          [](const CCsvResolvedPiece& q) { return q.bColumn; });
    const bool lastColumn = std::none_of(p.begin() + static_cast<ptrdiff_t>(i) + 1, p.end(),
                                         [](const CCsvResolvedPiece& q) { return q.bColumn; });
    size_t from = i, to = i + 1;
    if (from > 0 && !p[from - 1].bColumn) --from;
    if ((firstColumn || lastColumn) && to < p.size() && !p[to].bColumn) ++to;
    p.erase(p.begin() + static_cast<ptrdiff_t>(from), p.begin() + static_cast<ptrdiff_t>(to));
    // Erasing has moved the later pieces down to `from`, so the scan resumes there without
    // skipping one.
    i = from;
  }
}

}  // namespace

CCsvParseResult ParseCsvMapping(std::u16string_view text) {
  CParser parser;
  // Handled apart so that the fault is placed at 0; the ordinary path would report a text of three
  // blanks at its end, position 3.
  if (IsBlank(text)) {
    parser.result.fault = CsvMappingFault::syntax;
    parser.result.nPosition = 0;
    return parser.result;
  }
  parser.Parse(text);
  // A caller gets either a complete expression or an empty one, never the alternatives read before
  // the fault.
  if (parser.result.fault != CsvMappingFault::none) parser.result.expression = CCsvExpression();
  return parser.result;
}

std::u16string FoldCsvTitle(std::u16string_view title) {
  // Done before trimming, so that blanks following the mark are removed as well.
  if (!title.empty() && title.front() == u'\uFEFF') title.remove_prefix(1);
  return platform::ToQString(Trimmed(title)).toCaseFolded().toStdU16String();
}

// Whatever `mapping` held is discarded first, and a fault leaves it empty. A starred term spreads
// into several choices of the same piece, in column order.
CCsvResolveFault ResolveCsvMapping(const CCsvExpression& expression, const CCsvColumns& columns, bool lenient,
                                   CCsvFieldMapping& mapping) {
  mapping.alternatives.clear();
  CResolver resolver(columns, lenient);
  for (const CCsvAlternative& alternative : expression.alternatives) {
    CCsvResolvedAlternative resolved;
    resolved.bJoined = alternative.bJoined;
    bool anyColumn = false;
    for (const CCsvPiece& piece : alternative.pieces) {
      CCsvResolvedPiece out;
      out.bColumn = piece.bColumn;
      out.text = piece.text;
      for (const CCsvColumnTerm& term : piece.choices) {
        for (CCsvSource& s : resolver.Sources(term)) out.choices.push_back(std::move(s));
      }
      anyColumn = anyColumn || !out.choices.empty();
      resolved.pieces.push_back(std::move(out));
    }
    DropMissingColumns(resolved);
    if (resolver.fault.fault != CsvMappingFault::none) {
      mapping.alternatives.clear();
      return resolver.fault;
    }
    // `anyColumn` was gathered before the missing columns were dropped. Keeping an alternative
    // without columns would leave Evaluate with no front piece to read.
    if (anyColumn) mapping.alternatives.push_back(std::move(resolved));
  }
  return {};
}

// `column` is written only when the answer is true. A single column in braces does not qualify,
// because joining trims its value while a plain column keeps its blanks.
bool CCsvFieldMapping::IsPlainColumn(int32_t* column) const {
  if (alternatives.size() != 1 || alternatives[0].bJoined || alternatives[0].pieces.size() != 1) return false;
  const CCsvResolvedPiece& piece = alternatives[0].pieces[0];
  if (piece.choices.size() != 1 || piece.choices[0].nLabel >= 0) return false;
  *column = piece.choices[0].nColumn;
  return true;
}

std::u16string CCsvFieldMapping::Evaluate(const CStringArray& row, bool multiValued) const {
  for (const CCsvResolvedAlternative& alternative : alternatives) {
    if (!alternative.bJoined) {
      // One column (or the first of several) is taken as it stands, as the
      // wizard takes an assigned column.
      const std::u16string_view value = PieceValue(row, alternative.pieces.front(), multiValued);
      if (!IsBlank(value)) return std::u16string(value);
      continue;
    }
    // The text before a column stands only once some column before it had
    // a value (the text before the first column, when that one has), the
    // text after the last column when that one has: no separator is left
    // dangling beside an empty column.
    std::u16string joined;
    std::u16string_view before;
    bool any = false, first = true, lastHad = false;
    for (const CCsvResolvedPiece& piece : alternative.pieces) {
      if (!piece.bColumn) {
        before = piece.text;
        continue;
      }
      // Trimmed so that blanks inside a cell do not add to the text written between the braces.
      const std::u16string_view value = Trimmed(PieceValue(row, piece, multiValued));
      if (!value.empty()) {
        // For "{Last Name}, {First Name} ({Notes})" with just a first name, the comma is passed
        // over because nothing precedes it, and the brackets because the notes are empty, which
        // leaves "Ann".
        if (any || first) joined += before;
        joined += value;
        any = true;
      }
      lastHad = !value.empty();
      // Text is offered to one column only; without the reset, a column directly after another
      // would repeat the text before its neighbour.
      before = {};
      first = false;
    }
    // With no value in any column the literal text alone is not a result, so the next alternative
    // gets its turn.
    if (!any) continue;
    // `before` now holds the text after the last column, or nothing if the alternative ends with a
    // column.
    if (lastHad) joined += before;
    return joined;
  }
  return {};
}

std::u16string CCsvFieldMapping::Text(const CCsvColumns& columns) const {
  std::vector<std::u16string> folded;
  for (const std::u16string& t : columns.titles) folded.push_back(FoldCsvTitle(t));
  // A column by its title when that title is its own and can be written.
  const auto name = [&](int32_t column) -> std::u16string {
    const size_t c = static_cast<size_t>(column);
    // Looking a title up finds the first column that has it, so a later duplicate must be shown by
    // number: the second "Notes" in column nine becomes "#9".
    if (columns.bTitled && c < folded.size() && !folded[c].empty() &&
        std::find(folded.begin(), folded.end(), folded[c]) - folded.begin() == column) {
      std::u16string_view title = columns.titles[c];
      if (title.front() == u'\uFEFF') title.remove_prefix(1);
      title = Trimmed(title);
      // A title that begins with a hash is shown by number, since one like "#2" would be read back
      // as the second column.
      if (!title.empty() && title.front() != u'#') return Escaped(title, u"|{}[]~*");
    }
    return u"#" + QString::number(column + 1).toStdU16String();
  };
  const auto source = [&](const CCsvSource& s) {
    std::u16string text = name(s.nColumn);
    if (s.nLabel >= 0) text += u"[" + name(s.nLabel) + u"~" + Escaped(s.word, u"|{}[]~*") + u"]";
    return text;
  };
  std::u16string text;
  for (const CCsvResolvedAlternative& alternative : alternatives) {
    if (!text.empty()) text += u"|";
    for (const CCsvResolvedPiece& piece : alternative.pieces) {
      if (!piece.bColumn) {
        // Stars and tildes are left alone here, because between braces' columns the parser reads
        // them as ordinary text.
        text += Escaped(piece.text, u"|{}[]");
        continue;
      }
      std::u16string choices;
      for (const CCsvSource& s : piece.choices) choices += (choices.empty() ? u"" : u"|") + source(s);
      // Without braces, several choices read back as separate alternatives instead of one piece.
      // The value of a row is the same, as both forms take the first that is not blank.
      text += alternative.bJoined ? u"{" + choices + u"}" : choices;
    }
  }
  return text;
}

}  // namespace trellis
