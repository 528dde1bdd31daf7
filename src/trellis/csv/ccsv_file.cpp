#include "trellis/csv/ccsv_file.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/read_pieces.h"
#include "platform/text.h"
#include "platform/whole_file.h"
#include "trellis/companion.h"
#include "trellis/trellis.h"

namespace trellis {

namespace {

// Large enough that a file of a few hundred thousand addresses is read in a
// few dozen system calls, small enough not to matter beside the records.
constexpr size_t kReadChunk = size_t{256} * 1024;
constexpr size_t kMinReadChunk = size_t{4} * 1024;
// A file of a few hundred thousand addresses is some tens of megabytes, and
// the import keeps every row until the user has chosen; a file beyond this
// would only take the memory.
constexpr uint64_t kMaxReadBytes = uint64_t{256} << 20;
// Converted output is collected and written in pieces of about this size.
constexpr size_t kWriteChunk = size_t{64} * 1024;

// True when a field has to be written in quotes.
bool NeedsQuotes(const std::u16string& field) {
  for (char16_t c : field) {
    if (c == u'"' || c == u',' || c == u'\r' || c == u'\n') return true;
  }
  return false;
}

const char* Find(std::string_view text, size_t from, char c) {
  return static_cast<const char*>(std::memchr(text.data() + from, c, text.size() - from));
}

}  // namespace

CCSVFile::CCSVFile() = default;

CCSVFile::~CCSVFile() { Abort(); }

void CCSVFile::ResetBuffers() {
  m_nPos = m_nEnd = 0;
  m_bEndOfFile = false;
  m_decoder.reset();
  m_spill.clear();
  m_output.clear();
}

// ---- reading -------------------------------------------------------------------

uint32_t CCSVFile::Open(const std::string& path, platform::CFileException* error) {
  Abort();
  const uint32_t rc =
      m_file.Open(path, platform::Access::read, platform::Share::denyNone, platform::Disposition::openExisting, error);
  if (rc != 0) return rc;
  if (const uint32_t refused = platform::RefuseLargerThan(m_file, kMaxReadBytes, error)) return refused;
  m_mode = Mode::readFile;
  m_strPath = path;
  m_nEncoding = CSV_ENC_NONE;
  ResetBuffers();
  // A small file is read in one chunk of its own size: most CSV files are a
  // few kilobytes, and a chunk of the full size would be zeroed for nothing.
  // A file that grows while it is read is still read to its end, in chunks
  // of the size it had.
  m_nReadChunk = platform::ReadPieceBytes(std::clamp<uint64_t>(m_file.GetLength() + 1, kMinReadChunk, kReadChunk));
  return 0;
}

uint32_t CCSVFile::OpenForReading(const std::string& path) {
  const uint32_t rc = Open(path);
  return rc != 0 ? rc : DetermineEncoding();
}

void CCSVFile::OpenBytes(std::string_view bytes) {
  Abort();
  m_mode = Mode::readMemory;
  m_strPath.clear();
  m_nEncoding = CSV_ENC_NONE;
  ResetBuffers();
  m_buffer.assign(bytes.begin(), bytes.end());
  m_nEnd = m_buffer.size();
  m_bEndOfFile = true;
}

uint32_t CCSVFile::OpenForReadingBytes(std::string_view bytes) {
  OpenBytes(bytes);
  return DetermineEncoding();
}

bool CCSVFile::SkipMark(std::string_view mark) {
  while (m_nEnd - m_nPos < mark.size() && FillBuffer()) {
  }
  if (std::string_view(m_buffer.data() + m_nPos, m_nEnd - m_nPos).starts_with(mark)) {
    m_nPos += mark.size();
    return true;
  }
  return false;
}

void CCSVFile::StartDecoding(std::unique_ptr<CCsvTextDecoder> decoder) {
  // What is buffered was read as it stands: it is the first piece to decode.
  const std::string read(m_buffer.data() + m_nPos, m_nEnd - m_nPos);
  m_buffer.clear();
  m_nPos = 0;
  decoder->Decode(read, m_bEndOfFile, m_buffer);
  m_nEnd = m_buffer.size();
  m_decoder = std::move(decoder);
}

void CCSVFile::UseAnsiCodePage() {
  m_nEncoding = CSV_ENC_ANSI;
  m_bAnsiIsUtf8 = platform::AnsiCodePageName() == "UTF-8";
  if (!m_bAnsiIsUtf8) StartDecoding(std::make_unique<CCsvTextDecoder>(CCsvTextDecoder::Form::ansiLines));
}

uint32_t CCSVFile::UseEncoding(CsvReadEncoding encoding, const std::string& charset) {
  if (m_mode != Mode::readFile && m_mode != Mode::readMemory) return ABIF_E_FAIL;
  switch (encoding) {
    case CsvReadEncoding::asTheWizard: return DetermineEncoding();
    case CsvReadEncoding::utf8:
      SkipMark("\xEF\xBB\xBF");
      m_nEncoding = CSV_ENC_UTF8;
      return 0;
    case CsvReadEncoding::locale:
      if (platform::AnsiCodePageName() == "UTF-8") SkipMark("\xEF\xBB\xBF");
      UseAnsiCodePage();
      return 0;
    case CsvReadEncoding::utf16le:
    case CsvReadEncoding::utf16be:
      StartDecoding(std::make_unique<CCsvTextDecoder>(
          encoding == CsvReadEncoding::utf16be ? CCsvTextDecoder::Form::utf16be : CCsvTextDecoder::Form::utf16le));
      m_nEncoding = CSV_ENC_UTF8;
      return 0;
    case CsvReadEncoding::named: {
      bool known = true;
      (void)platform::CharsetToUtf16(std::string_view(), charset, &known);
      if (!known) return TRELLIS_E_OPTION;
      m_nEncoding = CSV_ENC_UTF8;
      // UTF-8 by any of its names needs no converter, only its mark skipped.
      if (platform::IsUtf8CharsetName(charset)) {
        SkipMark("\xEF\xBB\xBF");
        return 0;
      }
      auto decoder = std::make_unique<CCsvTextDecoder>(CCsvTextDecoder::Form::charset, charset);
      if (!decoder->IsKnown()) return TRELLIS_E_OPTION;
      StartDecoding(std::move(decoder));
      return 0;
    }
  }
  return TRELLIS_E_OPTION;
}

uint32_t CCSVFile::DetermineEncoding() {
  // The first three bytes, or fewer when the file is shorter.
  while (m_nEnd - m_nPos < 3 && FillBuffer()) {
  }
  const auto* b = reinterpret_cast<const unsigned char*>(m_buffer.data() + m_nPos);
  const size_t n = m_nEnd - m_nPos;
  if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
    m_nEncoding = CSV_ENC_UTF8;
    m_nPos += 3;  // the mark is not part of the first field
    return 0;
  }
  if (n >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF))) {
    m_nEncoding = b[0] == 0xFF ? CSV_ENC_UTF16LE : CSV_ENC_UTF16BE;
    Abort();
    return ABIF_E_FAIL;
  }
  UseAnsiCodePage();
  return 0;
}

// Moves what is left of the buffer to its front and adds more text behind
// it. False when nothing more came (end of the file).
bool CCSVFile::FillBuffer() {
  if (m_bEndOfFile || m_mode != Mode::readFile) return false;
  if (m_nPos > 0) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_nPos, m_nEnd - m_nPos);
    m_nEnd -= m_nPos;
    m_nPos = 0;
  }
  if (m_decoder == nullptr) {
    if (m_buffer.size() < m_nEnd + m_nReadChunk) m_buffer.resize(m_nEnd + m_nReadChunk);
    const size_t got = m_file.Read(m_buffer.data() + m_nEnd, m_nReadChunk);
    if (got == 0) {
      m_bEndOfFile = true;
      return false;
    }
    m_nEnd += got;
    return true;
  }
  // A piece of the file may end inside a character: it then gives its text
  // with the next piece.
  m_buffer.resize(m_nEnd);
  if (m_raw.size() < m_nReadChunk) m_raw.resize(m_nReadChunk);
  while (m_buffer.size() == m_nEnd) {
    const size_t got = m_file.Read(m_raw.data(), m_nReadChunk);
    m_bEndOfFile = got == 0;
    m_decoder->Decode(std::string_view(m_raw.data(), got), m_bEndOfFile, m_buffer);
    if (m_bEndOfFile) break;
  }
  const bool more = m_buffer.size() > m_nEnd;
  m_nEnd = m_buffer.size();
  return more;
}

// The bytes of the next line without its line feed; a CR before the line
// feed goes too (text mode), a CR anywhere else stays. The view lives until
// the next read.
bool CCSVFile::ReadLineBytes(std::string_view& line) {
  bool spilled = false;
  m_spill.clear();
  for (;;) {
    if (m_nPos == m_nEnd) {
      m_nPos = m_nEnd = 0;
      if (!FillBuffer()) {
        if (!spilled) return false;
        line = m_spill;  // the last line, without a line break
        return true;
      }
    }
    const char* s = m_buffer.data() + m_nPos;
    const size_t n = m_nEnd - m_nPos;
    const void* lf = std::memchr(s, '\n', n);
    if (lf != nullptr) {
      const size_t len = static_cast<size_t>(static_cast<const char*>(lf) - s);
      m_nPos += len + 1;
      if (spilled) {
        m_spill.append(s, len);
        line = m_spill;
      } else {
        line = std::string_view(s, len);
      }
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      return true;
    }
    // No line feed in what is buffered: keep it and read on. The buffer
    // itself stays small however long the line is.
    m_spill.append(s, n);
    spilled = true;
    m_nPos = m_nEnd;
  }
}

void CCSVFile::DecodeField(std::string_view bytes, std::u16string& out) { platform::AppendUtf8ToUtf16(bytes, out); }

bool CCSVFile::ReadString(std::u16string& line) {
  if (m_nEncoding != CSV_ENC_ANSI && m_nEncoding != CSV_ENC_UTF8) return false;
  if (m_mode != Mode::readFile && m_mode != Mode::readMemory) return false;
  std::string_view bytes;
  if (!ReadLineBytes(bytes)) return false;
  line.clear();
  DecodeField(bytes, line);
  return true;
}

// One record from the lines it takes, split on the bytes: a quoted field
// (one that begins with a double quote) runs to its closing quote, across
// line breaks, which become CR LF; two quotes in a row inside stand for
// one; after the closing quote the text up to the separator is appended as
// it stands. Anything else runs to the next separator.
int32_t CCSVFile::SplitRecord(CCsvFields& fields) {
  fields.Clear();
  if (m_nEncoding != CSV_ENC_ANSI && m_nEncoding != CSV_ENC_UTF8) return -1;
  if (m_mode != Mode::readFile && m_mode != Mode::readMemory) return -1;
  std::string_view line;
  if (!ReadLineBytes(line)) return -1;
  const char separator = static_cast<char>(m_chSeparator);
  int32_t count = 0;
  size_t pos = 0;  // line[pos..] is what is left of the line
  while (pos < line.size()) {
    if (line[pos] == '"') {
      ++pos;  // the opening quote
      const size_t start = pos;
      bool own = false;  // the field had to be rebuilt
      for (;;) {
        const char* quote = Find(line, pos, '"');
        if (quote == nullptr) {
          // The field goes on in the next line; the line break is part of it.
          if (own) {
            fields.OwnAppend(line.substr(pos));
          } else {
            fields.BeginOwn(line.substr(start));
            own = true;
          }
          fields.OwnAppend("\r\n");
          fields.KeepViews();
          if (!ReadLineBytes(line)) {
            fields.Clear();  // a field still open at the end loses its record
            return -1;
          }
          pos = 0;
          continue;
        }
        const size_t q = static_cast<size_t>(quote - line.data());
        if (own) fields.OwnAppend(line.substr(pos, q - pos));
        pos = q + 1;
        if (pos < line.size() && line[pos] == '"') {
          // A doubled quote stands for one.
          if (!own) {
            fields.BeginOwn(line.substr(start, q - start));
            own = true;
          }
          fields.OwnAppend('"');
          ++pos;
          continue;
        }
        // The quoted part has ended; plain text up to the separator is
        // appended to it as it stands.
        const char* sep = Find(line, pos, separator);
        const size_t end = sep == nullptr ? line.size() : static_cast<size_t>(sep - line.data());
        if (end > pos && !own) {
          fields.BeginOwn(line.substr(start, q - start));
          own = true;
        }
        if (own) {
          fields.OwnAppend(line.substr(pos, end - pos));
        } else {
          fields.AddView(line.substr(start, q - start));
        }
        pos = end;
        break;
      }
    } else {
      const char* sep = Find(line, pos, separator);
      const size_t end = sep == nullptr ? line.size() : static_cast<size_t>(sep - line.data());
      fields.AddView(line.substr(pos, end - pos));
      pos = end;
    }
    ++count;
    if (pos == line.size()) break;  // no separator ended the field
    ++pos;                          // the separator
    if (pos == line.size()) {
      fields.AddView(std::string_view());  // after a trailing separator: one more, uncounted field
      break;
    }
  }
  return count;
}

int32_t CCSVFile::ReadRecordBytes(CCsvFields& fields) {
  m_bTextMode = true;  // a writer may have switched the stream to binary
  try {
    return SplitRecord(fields);
  } catch (const std::bad_alloc&) {
    fields.Clear();
    return kCsvOutOfMemory;
  }
}

int32_t CCSVFile::ReadRecord(CStringArray& fields) {
  try {
    fields.RemoveAll();
    const int32_t count = ReadRecordBytes(m_fields);
    for (int32_t i = 0; i < m_fields.GetSize(); ++i) DecodeField(m_fields.GetAt(i), fields.AddEmpty());
    return count;
  } catch (const std::bad_alloc&) {
    fields.RemoveAll();
    return kCsvOutOfMemory;
  }
}

// ---- writing -------------------------------------------------------------------

uint32_t CCSVFile::OpenForReplacing(const std::string& path, platform::CFileException* error) {
  Abort();
  // Holding the present file exclusively keeps other programs out of it
  // until the new content has taken its place, and tells at once when one
  // of them has it open (32) or it may not be written (5).
  if (const uint32_t rc = m_replacement.BeginHeld(path, platform::Share::exclusive, error)) return rc;
  m_mode = Mode::replaceFile;
  m_strPath = path;
  ResetBuffers();
  return 0;
}

void CCSVFile::OpenForWritingToMemory() {
  Abort();
  m_mode = Mode::writeMemory;
  m_strPath.clear();
  ResetBuffers();
  m_memory.clear();
}

void CCSVFile::WriteString(std::u16string_view text) {
  if (m_mode != Mode::replaceFile && m_mode != Mode::writeMemory) return;
  std::string bytes;
  if (m_nEncoding == CSV_ENC_ANSI) {
    bytes = platform::Utf16ToAnsi(text);
  } else if (m_nEncoding == CSV_ENC_UTF8) {
    bytes = platform::Utf16ToUtf8(text);
  } else {
    return;
  }
  if (m_bTextMode) {
    // A text-mode stream writes each line feed as CR LF.
    std::string expanded;
    expanded.reserve(bytes.size() + 8);
    for (char c : bytes) {
      if (c == '\n') expanded.push_back('\r');
      expanded.push_back(c);
    }
    bytes.swap(expanded);
  }
  if (m_mode == Mode::writeMemory) {
    m_memory += bytes;
    return;
  }
  m_output += bytes;
  if (m_output.size() >= kWriteChunk) FlushOutput();
}

void CCSVFile::FlushOutput() {
  if (m_output.empty()) return;
  if (m_mode == Mode::replaceFile) m_replacement.Write(m_output.data(), m_output.size());
  m_output.clear();
}

int32_t CCSVFile::WriteRecord(const CStringArray& fields) {
  m_bTextMode = false;  // line breaks are written exactly as given
  try {
    m_record.clear();
    const int32_t n = fields.GetSize();
    for (int32_t i = 0; i < n; ++i) {
      const std::u16string& field = fields[i];
      if (NeedsQuotes(field)) {
        m_record.push_back(u'"');
        for (size_t k = 0; k < field.size(); ++k) {
          const char16_t c = field[k];
          if (c == u'"') {
            m_record.append(u"\"\"");
          } else if (c == u'\r') {
            // CR LF becomes LF, and so does a CR on its own.
            if (k + 1 < field.size() && field[k + 1] == u'\n') continue;
            m_record.push_back(u'\n');
          } else {
            m_record.push_back(c);
          }
        }
        m_record.push_back(u'"');
      } else {
        m_record.append(field);
      }
      if (i + 1 < n) m_record.push_back(u',');
    }
    m_record.append(u"\r\n");
    WriteString(m_record);
    return n;
  } catch (const std::bad_alloc&) {
    return kCsvOutOfMemory;
  }
}

// ---- both ----------------------------------------------------------------------

void CCSVFile::Close() {
  const Mode mode = m_mode;
  switch (mode) {
    case Mode::closed: return;
    case Mode::readFile:
      m_mode = Mode::closed;
      m_file.Close();
      break;
    case Mode::replaceFile:
      FlushOutput();
      m_replacement.Commit();
      m_mode = Mode::closed;
      break;
    case Mode::readMemory:
    case Mode::writeMemory: m_mode = Mode::closed; break;
  }
  m_buffer.clear();
  m_buffer.shrink_to_fit();
}

void CCSVFile::Abort() {
  m_file.Abort();
  m_replacement.Abort();
  m_mode = Mode::closed;
  m_output.clear();
}

}  // namespace trellis
