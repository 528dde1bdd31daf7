#include "trellis/csv/csv_dialect.h"

#include <algorithm>
#include <vector>

#include "platform/file.h"
#include "platform/legacy_code_page.h"
#include "platform/text.h"

namespace trellis {

namespace {

constexpr char16_t kSeparators[] = {u',', u';', u'\t'};

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

bool IsBlank(const CStringArray& record) {
  return record.GetSize() == 0 || (record.GetSize() == 1 && record[0].empty());
}

// Field counts of the sample's first records with `separator`; a record the
// sample may have cut short is not among them.
std::vector<int32_t> FieldCounts(std::string_view sample, bool complete, const CCsvEncoding& encoding,
                                 char16_t separator) {
  std::vector<int32_t> counts;
  CCSVFile file;
  file.OpenBytes(sample);
  file.SetSeparator(separator);
  if (file.UseEncoding(encoding.encoding, encoding.charset) != 0) return counts;
  CStringArray record;
  bool more = true;
  for (int i = 0; i < kCsvDialectSampleRecords; ++i) {
    if (file.ReadRecord(record) < 0) {
      more = false;
      break;
    }
    if (!IsBlank(record)) counts.push_back(record.GetSize());
  }
  // A record after those compared: the sample did not end within them, so
  // none of them is cut short. (Blank lines count among the records read,
  // so a file may begin with more of them than are compared.)
  if (more) more = file.ReadRecord(record) >= 0;
  if (!more && !complete && !counts.empty()) counts.pop_back();
  return counts;
}

// A piece of UTF-16 cut between the two bytes of a unit would shift every
// unit after it.
std::string_view WholeUnits(std::string_view sample, const CCsvEncoding& encoding) {
  const bool utf16 = encoding.encoding == CsvReadEncoding::utf16le || encoding.encoding == CsvReadEncoding::utf16be;
  return utf16 ? sample.substr(0, sample.size() & ~size_t{1}) : sample;
}

// Checks a file's bytes as UTF-8 piece by piece: a character cut between
// two pieces is checked once the next piece has come.
class CUtf8Check {
 public:
  void Add(std::string_view piece) {
    if (!m_bValid) return;
    m_carry.append(piece);
    const size_t whole = WholeCharacters(m_carry);
    m_bValid = platform::IsValidUtf8(std::string_view(m_carry).substr(0, whole));
    m_carry.erase(0, whole);
  }
  // No fault so far; a character may still wait for its end.
  bool Sound() const { return m_bValid; }
  // All of it is well-formed.
  bool Valid() const { return m_bValid && m_carry.empty(); }

 private:
  // Where the last character that may still go on in the next piece begins.
  static size_t WholeCharacters(std::string_view bytes) {
    const size_t n = bytes.size();
    for (size_t back = 1; back <= 3 && back <= n; ++back) {
      const auto c = static_cast<unsigned char>(bytes[n - back]);
      if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
      const size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
      return length > back ? n - back : n;
    }
    return n;
  }

  std::string m_carry;
  bool m_bValid = true;
};

}  // namespace

CCsvEncoding FindCsvEncoding(std::string_view start, bool validUtf8) {
  CCsvEncoding found;
  found.foundBy = CsvEncodingFound::byteOrderMark;
  if (StartsWith(start, "\xEF\xBB\xBF")) {
    found.encoding = CsvReadEncoding::utf8;
  } else if (StartsWith(start, "\xFF\xFE")) {
    found.encoding = CsvReadEncoding::utf16le;
  } else if (StartsWith(start, "\xFE\xFF")) {
    found.encoding = CsvReadEncoding::utf16be;
  } else if (validUtf8) {
    found.encoding = CsvReadEncoding::utf8;
    found.foundBy = CsvEncodingFound::validUtf8;
  } else if (platform::AnsiCodePageName() != "UTF-8") {
    found.encoding = CsvReadEncoding::locale;
    found.foundBy = CsvEncodingFound::locale;
  } else {
    // The bytes are not UTF-8, so reading them as the locale's UTF-8 would
    // only turn every letter beyond ASCII into a replacement character.
    found.encoding = CsvReadEncoding::named;
    found.charset = platform::LegacyCodePageOfLocale();
    found.foundBy = CsvEncodingFound::localeLanguage;
  }
  found.charset = CsvEncodingName(found);
  return found;
}

char16_t FindCsvSeparator(std::string_view sample, bool complete, const CCsvEncoding& encoding, bool* found) {
  sample = WholeUnits(sample, encoding);
  char16_t widest = u',';
  int32_t widestCount = 1;
  for (const char16_t separator : kSeparators) {
    const std::vector<int32_t> counts = FieldCounts(sample, complete, encoding, separator);
    if (counts.empty()) continue;
    if (counts.front() > 1 &&
        std::all_of(counts.begin(), counts.end(), [&](int32_t n) { return n == counts.front(); })) {
      if (found != nullptr) *found = true;
      return separator;
    }
    if (counts.front() > widestCount) {
      widest = separator;
      widestCount = counts.front();
    }
  }
  if (found != nullptr) *found = widestCount > 1;
  return widest;
}

CCsvDialect FindCsvDialect(std::string_view bytes, const CCsvDialectChoice& choice) {
  CCsvDialect dialect;
  if (choice.encoding) {
    dialect.encoding = *choice.encoding;
    dialect.encoding.foundBy = CsvEncodingFound::given;
  } else {
    dialect.encoding = FindCsvEncoding(bytes, platform::IsValidUtf8(bytes));
  }
  if (choice.separator) {
    dialect.separator = *choice.separator;
  } else {
    dialect.separator =
        FindCsvSeparator(bytes.substr(0, kCsvDialectSampleBytes), bytes.size() <= kCsvDialectSampleBytes,
                         dialect.encoding, &dialect.bSeparatorFound);
  }
  return dialect;
}

uint32_t FindCsvDialectOfFile(const std::string& path, const CCsvDialectChoice& choice, CCsvDialect& dialect) {
  platform::CFile file;
  if (const uint32_t rc =
          file.Open(path, platform::Access::read, platform::Share::denyNone, platform::Disposition::openExisting)) {
    return rc;
  }
  try {
    std::string sample(kCsvDialectSampleBytes, '\0');
    sample.resize(file.Read(sample.data(), sample.size()));
    bool complete = sample.size() < kCsvDialectSampleBytes;
    const bool marked =
        StartsWith(sample, "\xEF\xBB\xBF") || StartsWith(sample, "\xFF\xFE") || StartsWith(sample, "\xFE\xFF");
    bool readBeyond = false;  // bytes after the sample were read: it is not all of the file
    if (choice.encoding) {
      dialect.encoding = *choice.encoding;
      dialect.encoding.foundBy = CsvEncodingFound::given;
    } else {
      CUtf8Check check;
      check.Add(sample);
      // A file ASCII at its start may hold a name in its code page thousands
      // of rows further on.
      std::string piece(complete || marked ? 0 : kCsvDialectSampleBytes, '\0');
      for (bool first = true; !piece.empty() && check.Sound(); first = false) {
        const size_t got = file.Read(piece.data(), piece.size());
        if (got == 0) {
          complete = complete || first;
          break;
        }
        readBeyond = true;
        check.Add(std::string_view(piece).substr(0, got));
      }
      dialect.encoding = FindCsvEncoding(sample, check.Valid());
    }
    if (!complete && !readBeyond) {
      char probe = 0;
      complete = file.Read(&probe, 1) == 0;
    }
    if (choice.separator) {
      dialect.separator = *choice.separator;
      dialect.bSeparatorFound = false;
    } else {
      dialect.separator = FindCsvSeparator(sample, complete, dialect.encoding, &dialect.bSeparatorFound);
    }
  } catch (const platform::CFileException& e) {
    return e.m_lOsError;
  }
  return 0;
}

char16_t FindWizardCsvSeparator(const std::string& path) {
  CCsvDialectChoice choice;
  CCsvEncoding wizard;
  wizard.encoding = CsvReadEncoding::asTheWizard;
  choice.encoding = wizard;
  CCsvDialect dialect;
  return FindCsvDialectOfFile(path, choice, dialect) == 0 ? dialect.separator : u',';
}

std::string CsvEncodingName(const CCsvEncoding& encoding) {
  switch (encoding.encoding) {
    case CsvReadEncoding::asTheWizard:
    case CsvReadEncoding::utf8: return "UTF-8";
    case CsvReadEncoding::utf16le: return "UTF-16LE";
    case CsvReadEncoding::utf16be: return "UTF-16BE";
    case CsvReadEncoding::locale: return platform::AnsiCodePageName();
    case CsvReadEncoding::named: return encoding.charset;
  }
  return encoding.charset;
}

}  // namespace trellis
