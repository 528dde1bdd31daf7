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
constexpr size_t kReadChunk = 256 * 1024;
constexpr size_t kMinReadChunk = 4 * 1024;
// A file of a few hundred thousand addresses is some tens of megabytes, and
// the import keeps every row until the user has chosen; a file beyond this
// would only take the memory.
constexpr uint64_t kMaxReadBytes = uint64_t{256} << 20;
// Converted output is collected and written in pieces of about this size.
constexpr size_t kWriteChunk = 64 * 1024;

bool IsAscii(std::string_view bytes) {
  const char* p = bytes.data();
  size_t n = bytes.size();
  uint64_t acc = 0;
  while (n >= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    acc |= w;
    p += 8;
    n -= 8;
  }
  while (n > 0) {
    acc |= static_cast<unsigned char>(*p++);
    --n;
  }
  return (acc & 0x8080808080808080ull) == 0;
}

// True when a field has to be written in quotes.
bool NeedsQuotes(const std::u16string& field) {
  for (char16_t c : field) {
    if (c == u'"' || c == u',' || c == u'\r' || c == u'\n') return true;
  }
  return false;
}

}  // namespace

CCSVFile::CCSVFile() = default;

CCSVFile::~CCSVFile() { Abort(); }

void CCSVFile::ResetBuffers() {
  m_nPos = m_nEnd = 0;
  m_bEndOfFile = false;
  m_spill.clear();
  m_line.clear();
  m_output.clear();
}

// ---- reading -------------------------------------------------------------------

uint32_t CCSVFile::Open(const std::string& path, platform::CFileException* error) {
  Abort();
  const uint32_t rc = m_file.Open(path, platform::Access::read, platform::Share::denyNone,
                                  platform::Disposition::openExisting, error);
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

template <typename Decode>
void CCSVFile::ConvertRest(Decode decode) {
  while (FillBuffer()) {
  }
  std::u16string text = decode(std::string_view(m_buffer.data() + m_nPos, m_nEnd - m_nPos));
  // A byte-order mark is no part of the first field, in any charset.
  const size_t start = !text.empty() && text.front() == u'\xFEFF' ? 1 : 0;
  const std::string utf8 = platform::Utf16ToUtf8(std::u16string_view(text).substr(start));
  text = std::u16string();
  m_buffer.assign(utf8.begin(), utf8.end());
  m_nPos = 0;
  m_nEnd = m_buffer.size();
  m_bEndOfFile = true;
  m_nEncoding = CSV_ENC_UTF8;
}

namespace {

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  std::u16string text;
  text.reserve(bytes.size() / 2 + 1);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
    text.push_back(static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a));
  }
  if (bytes.size() % 2 != 0) text.push_back(u'\xFFFD');  // half a unit at the end
  return text;
}

}  // namespace

uint32_t CCSVFile::UseEncoding(CsvReadEncoding encoding, const std::string& charset) {
  if (m_mode != Mode::readFile && m_mode != Mode::readMemory) return ABIF_E_FAIL;
  switch (encoding) {
    case CsvReadEncoding::asTheWizard:
      return DetermineEncoding();
    case CsvReadEncoding::utf8:
      SkipMark("\xEF\xBB\xBF");
      m_nEncoding = CSV_ENC_UTF8;
      return 0;
    case CsvReadEncoding::locale:
      m_nEncoding = CSV_ENC_ANSI;
      m_bAnsiIsUtf8 = platform::AnsiCodePageName() == "UTF-8";
      if (m_bAnsiIsUtf8) SkipMark("\xEF\xBB\xBF");
      return 0;
    case CsvReadEncoding::utf16le:
    case CsvReadEncoding::utf16be: {
      const bool bigEndian = encoding == CsvReadEncoding::utf16be;
      ConvertRest([bigEndian](std::string_view bytes) { return DecodeUtf16(bytes, bigEndian); });
      return 0;
    }
    case CsvReadEncoding::named: {
      bool known = true;
      (void)platform::CharsetToUtf16(std::string_view(), charset, &known);
      if (!known) return TRELLIS_E_OPTION;
      ConvertRest([&charset](std::string_view bytes) { return platform::CharsetToUtf16(bytes, charset); });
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
  m_nEncoding = CSV_ENC_ANSI;
  m_bAnsiIsUtf8 = platform::AnsiCodePageName() == "UTF-8";
  return 0;
}

// Moves what is left of the buffer to its front and reads more behind it.
// False when nothing more came (end of the file).
bool CCSVFile::FillBuffer() {
  if (m_bEndOfFile || m_mode != Mode::readFile) return false;
  if (m_nPos > 0) {
    std::memmove(m_buffer.data(), m_buffer.data() + m_nPos, m_nEnd - m_nPos);
    m_nEnd -= m_nPos;
    m_nPos = 0;
  }
  if (m_buffer.size() < m_nEnd + m_nReadChunk) m_buffer.resize(m_nEnd + m_nReadChunk);
  const size_t got = m_file.Read(m_buffer.data() + m_nEnd, m_nReadChunk);
  if (got == 0) {
    m_bEndOfFile = true;
    return false;
  }
  m_nEnd += got;
  return true;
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

void CCSVFile::DecodeLine(std::string_view bytes, std::u16string& line) const {
  const bool utf8 = m_nEncoding == CSV_ENC_UTF8 || m_bAnsiIsUtf8;
  if (utf8 && IsAscii(bytes)) {
    // Most address data is plain ASCII, which is the same in every code page
    // a CSV file can be in: widen it directly.
    line.resize(bytes.size());
    char16_t* out = line.data();
    for (size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<unsigned char>(bytes[i]);
    return;
  }
  line = utf8 ? platform::Utf8ToUtf16(bytes) : platform::AnsiToUtf16(bytes);
}

bool CCSVFile::ReadString(std::u16string& line) {
  if (m_nEncoding != CSV_ENC_ANSI && m_nEncoding != CSV_ENC_UTF8) return false;
  if (m_mode != Mode::readFile && m_mode != Mode::readMemory) return false;
  std::string_view bytes;
  if (!ReadLineBytes(bytes)) return false;
  DecodeLine(bytes, line);
  return true;
}

int32_t CCSVFile::ReadRecord(CStringArray& fields) {
  m_bTextMode = true;  // a writer may have switched the stream to binary
  try {
    fields.RemoveAll();
    if (!ReadString(m_line)) return -1;
    int32_t count = 0;
    size_t pos = 0;  // m_line[pos..] is what is left of the line
    while (pos < m_line.size()) {
      std::u16string& field = fields.AddEmpty();
      if (m_line[pos] == u'"') {
        ++pos;  // the opening quote
        for (;;) {
          const size_t quote = m_line.find(u'"', pos);
          if (quote == std::u16string::npos) {
            // The field goes on in the next line; the line break is part of it.
            field.append(m_line, pos, std::u16string::npos);
            field.append(u"\r\n");
            if (!ReadString(m_line)) {
              fields.RemoveAll();  // a field still open at the end loses its record
              return -1;
            }
            pos = 0;
            continue;
          }
          field.append(m_line, pos, quote - pos);
          pos = quote + 1;
          if (pos < m_line.size() && m_line[pos] == u'"') {
            field.push_back(u'"');  // a doubled quote stands for one
            ++pos;
            continue;
          }
          break;
        }
      }
      // Plain text up to the next separator; after a closing quote it is
      // appended to the quoted text as it stands.
      const size_t comma = m_line.find(m_chSeparator, pos);
      const size_t end = comma == std::u16string::npos ? m_line.size() : comma;
      field.append(m_line, pos, end - pos);
      ++count;
      if (comma == std::u16string::npos) break;
      pos = comma + 1;
      if (pos == m_line.size()) {
        fields.AddEmpty();  // after a trailing comma: one more, uncounted field
        break;
      }
    }
    return count;
  } catch (const std::bad_alloc&) {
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
    case Mode::closed:
      return;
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
    case Mode::writeMemory:
      m_mode = Mode::closed;
      break;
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
