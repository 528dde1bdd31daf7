// The dialect of a CSV file as people have them: which character stands
// between its fields (a spreadsheet of a language that writes decimal
// commas saves semicolons, some programs save tabs) and how its bytes are
// encoded (UTF-8 with or without a byte-order mark, UTF-16 with one, or the
// Windows code page of the computer that wrote it). Found from the file
// itself, the way a person tells them apart, or given by the caller.
//
//   CCsvDialect dialect;
//   uint32_t rc = FindCsvDialectOfFile(path, CCsvDialectChoice{}, dialect);
//   file.SetSeparator(dialect.separator);
//   file.UseEncoding(dialect.encoding.encoding, dialect.encoding.charset);
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "trellis/csv/ccsv_file.h"

namespace trellis {

// How the encoding of a file was settled.
enum class CsvEncodingFound {
  given,          // the caller named it
  byteOrderMark,  // the file begins with the mark of UTF-8, UTF-16LE or UTF-16BE
  validUtf8,      // every byte of the file is well-formed UTF-8
  locale,         // none of those: the charset of the process locale
  // None of those, and the locale's charset is UTF-8, which the bytes are
  // not: the Windows code page of the locale's language, which the
  // spreadsheets and mail programs that write such files use.
  localeLanguage,
};

struct CCsvEncoding {
  CsvReadEncoding encoding = CsvReadEncoding::utf8;  // utf8, utf16le, utf16be, locale or named
  std::string charset;  // for named; the iconv name read otherwise ("UTF-8", "UTF-16LE", the locale's)
  CsvEncodingFound foundBy = CsvEncodingFound::given;
};

struct CCsvDialect {
  char16_t separator = u',';
  bool bSeparatorFound = false;  // found from the lines (else given, or comma for want of any)
  CCsvEncoding encoding;
};

// What the caller settles himself; the rest is found.
struct CCsvDialectChoice {
  std::optional<char16_t> separator;     // ',', ';' or '\t'
  std::optional<CCsvEncoding> encoding;  // foundBy is set to given
};

// The bytes a finder looks at for the separator: the first lines of any
// address list, and never more than a moment's reading.
constexpr size_t kCsvDialectSampleBytes = size_t{64} << 10;
// Records of the sample compared for the separator.
constexpr int kCsvDialectSampleRecords = 50;

// The encoding of a file that begins with `start` and whose bytes are all
// well-formed UTF-8 when `validUtf8`.
CCsvEncoding FindCsvEncoding(std::string_view start, bool validUtf8);

// The separator of the file whose first bytes are `sample` (all of the file
// when `complete`, else a last record cut short there is not looked at),
// read in `encoding`: of comma, semicolon and tab, the first that splits
// every record into the same number of fields, more than one; when none
// does, the one that splits the first record into the most fields; comma
// when none splits anything. Blank lines are passed over. `found` (may be
// null) tells whether the lines decided it.
char16_t FindCsvSeparator(std::string_view sample, bool complete, const CCsvEncoding& encoding, bool* found = nullptr);

// The dialect of bytes in memory.
CCsvDialect FindCsvDialect(std::string_view bytes, const CCsvDialectChoice& choice);

// The dialect of the file at `path` (UTF-8): its first bytes for the
// separator and the byte-order mark, all of it for the UTF-8 check. Returns
// 0 or the Windows error code of the file; raises nothing.
uint32_t FindCsvDialectOfFile(const std::string& path, const CCsvDialectChoice& choice, CCsvDialect& dialect);

// The separator the wizard reads the file at `path` with: found from its
// first lines read in the wizard's encoding (UTF-8 after its mark, else the
// ANSI code page); a comma when the file cannot be read here (the reading
// itself then tells why).
char16_t FindWizardCsvSeparator(const std::string& path);

// How the encoding reads for people: "UTF-8", "UTF-16LE", "WINDOWS-1252".
std::string CsvEncodingName(const CCsvEncoding& encoding);

}  // namespace trellis
