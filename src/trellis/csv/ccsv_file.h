// CCSVFile: the comma-separated text file through which addresses are
// imported and exported.
//
// The dialect is fixed: comma between fields, double quote around a field
// that begins with one (two in a row inside stand for one), records end at a
// line break. Reading works in text mode (CR LF and LF both end a line),
// writing in binary mode with CR LF after every record. The class converts
// between the file's encoding and UTF-16; it knows nothing of what the
// columns mean.
//
// Reading is one pass over the file's bytes: a file in another encoding than
// UTF-8 is turned into UTF-8 as it is read (csv_text_decoder.h), records are
// split on those bytes, and a field becomes UTF-16 only when it is asked for.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "trellis/csv/cstring_array.h"
#include "trellis/csv/csv_fields.h"
#include "trellis/csv/csv_text_decoder.h"
#include "trellis/trellis.h"

namespace trellis {

// Values of CCSVFile::m_nEncoding.
constexpr uint32_t CSV_ENC_NONE = 0;     // not determined yet
constexpr uint32_t CSV_ENC_ANSI = 1;     // the system's ANSI code page
constexpr uint32_t CSV_ENC_UTF8 = 2;     // UTF-8 (the file began with EF BB BF)
constexpr uint32_t CSV_ENC_UTF16LE = 3;  // recognised by FF FE, refused
constexpr uint32_t CSV_ENC_UTF16BE = 4;  // recognised by FE FF, refused

// Encodings a reader may be told to use instead of the one the file's
// first bytes suggest.
enum class CsvReadEncoding {
  asTheWizard,  // DetermineEncoding: a UTF-8 mark, else the ANSI code page; UTF-16 refused
  utf8,         // UTF-8, a mark skipped
  utf16le,      // UTF-16, a mark skipped
  utf16be,
  locale,  // the ANSI code page (a UTF-8 mark skipped when that is UTF-8)
  named,   // a charset iconv knows by name
};

// What ReadRecord and WriteRecord return when memory ran out.
constexpr int32_t kCsvOutOfMemory = INT32_MIN;

class CCSVFile {
 public:
  CCSVFile();
  // A file still open is closed; a replacement that was not closed with
  // Close() is dropped, leaving the old file as it was.
  ~CCSVFile();
  CCSVFile(const CCSVFile&) = delete;
  CCSVFile& operator=(const CCSVFile&) = delete;

  uint32_t m_nEncoding = CSV_ENC_NONE;

  // ---- reading ---------------------------------------------------------------
  // Opens `path` (UTF-8) read-only, letting other programs read and write it
  // meanwhile. Returns 0 or the Windows error code (223 for a file over 256
  // MiB, which is not read); the encoding is not yet determined.
  uint32_t Open(const std::string& path, platform::CFileException* error = nullptr);
  // Looks at the first bytes: a UTF-8 mark is skipped; a UTF-16 mark closes
  // the file and gives ABIF_E_FAIL; anything else is the ANSI code page read
  // from the first byte.
  uint32_t DetermineEncoding();
  // Open() and DetermineEncoding() in one step.
  uint32_t OpenForReading(const std::string& path);
  // Reads the given bytes as if they were the file (text pasted by the user,
  // data already in memory). The encoding is determined as for a file.
  uint32_t OpenForReadingBytes(std::string_view bytes);
  // The same without looking at the encoding yet.
  void OpenBytes(std::string_view bytes);
  // Instead of DetermineEncoding: reads the file in `encoding`. A matching
  // byte-order mark is skipped. Returns 0, ABIF_E_FAIL (a UTF-16 file as
  // the wizard reads it) or ABIF_E_MEMORY; an unknown charset gives
  // TRELLIS_E_OPTION. Raises platform::CFileException on a read error.
  uint32_t UseEncoding(CsvReadEncoding encoding, const std::string& charset = std::string());

  // The character between fields: ',' (the wizard's), ';' or '\t' (an
  // ASCII character: records are split on the file's bytes).
  void SetSeparator(char16_t separator) { m_chSeparator = separator; }

  // The next physical line without its line break, in UTF-16. False at the
  // end of the file. Raises platform::CFileException on a read error.
  bool ReadString(std::u16string& line);
  // Empties `fields` and reads one record into it. Returns the number of
  // fields counted, -1 at the end of the file (or when a quoted field is
  // still open there), kCsvOutOfMemory when memory ran out. After a trailing
  // comma the array holds one empty field more than the count.
  int32_t ReadRecord(CStringArray& fields);
  // The same with the fields as UTF-8 bytes, none of them converted yet
  // (DecodeField converts one). The bytes live until the next read.
  int32_t ReadRecordBytes(CCsvFields& fields);
  // A field's bytes in UTF-16, as ReadRecord gives it; appended to `out`.
  static void DecodeField(std::string_view bytes, std::u16string& out);

  // ---- writing ---------------------------------------------------------------
  // Prepares to replace the whole content of `path` (UTF-8). The file is
  // held for exclusive use from here to Close(), so another program that has
  // it open makes this fail with 32; the new content goes to a temporary
  // file beside it and takes the old one's place only when Close() succeeds.
  uint32_t OpenForReplacing(const std::string& path, platform::CFileException* error = nullptr);
  // Writes into memory; MemoryText() then holds the bytes.
  void OpenForWritingToMemory();
  const std::string& MemoryText() const { return m_memory; }

  // Converts `text` to the file's encoding and writes it; nothing is added.
  void WriteString(std::u16string_view text);
  // Writes one record ending with CR LF. Returns the number of fields, or
  // kCsvOutOfMemory. Raises platform::CFileException on a write error.
  int32_t WriteRecord(const CStringArray& fields);

  // ---- both ------------------------------------------------------------------
  bool IsOpen() const { return m_mode != Mode::closed; }
  const std::string& GetFilePath() const { return m_strPath; }
  // Ends the file; a replacement takes the old file's place here. Raises
  // platform::CFileException when that fails (the old file then stays).
  void Close();
  // Ends the file without raising; a replacement is dropped.
  void Abort();

 private:
  enum class Mode { closed, readFile, readMemory, replaceFile, writeMemory };

  bool FillBuffer();
  bool SkipMark(std::string_view mark);
  // From here on the file's bytes go through `decoder`, those already
  // buffered too.
  void StartDecoding(std::unique_ptr<CCsvTextDecoder> decoder);
  // The ANSI code page read: UTF-8 as it stands, any other through a decoder.
  void UseAnsiCodePage();
  bool ReadLineBytes(std::string_view& line);
  int32_t SplitRecord(CCsvFields& fields);
  void FlushOutput();
  void ResetBuffers();

  Mode m_mode = Mode::closed;
  std::string m_strPath;
  bool m_bTextMode = true;    // the stream's mode, set by each record call
  bool m_bAnsiIsUtf8 = true;  // the ANSI code page is UTF-8 (decided at open)
  char16_t m_chSeparator = u',';

  platform::CFile m_file;  // the file being read
  platform::CReplacementFile m_replacement;

  // Reading: the file's text (UTF-8, or the ANSI code page's bytes when
  // that is UTF-8) not yet handed out is m_buffer[m_nPos, m_nEnd).
  std::string m_buffer;
  size_t m_nPos = 0;
  size_t m_nEnd = 0;
  size_t m_nReadChunk = 0;  // bytes asked of the file per read
  bool m_bEndOfFile = false;
  std::unique_ptr<CCsvTextDecoder> m_decoder;  // for files in other encodings
  std::string m_raw;                           // a piece of such a file before it is decoded
  std::string m_spill;                         // a line that straddles two buffer loads
  CCsvFields m_fields;                         // the record ReadRecord converts
  std::u16string m_record;                     // the record being written

  // Writing: converted bytes waiting to be written, or all of them in memory.
  std::string m_output;
  std::string m_memory;
};

}  // namespace trellis
