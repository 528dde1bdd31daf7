// CCSVFile: the comma-separated text file through which addresses are
// imported and exported.
//
// The dialect is fixed: comma between fields, double quote around a field
// that begins with one (two in a row inside stand for one), records end at a
// line break. Reading works in text mode (CR LF and LF both end a line),
// writing in binary mode with CR LF after every record. The class converts
// between the file's 8-bit encoding and UTF-16; it knows nothing of what the
// columns mean.
#pragma once
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"
#include "trellis/csv/cstring_array.h"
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
  locale,       // the ANSI code page (a UTF-8 mark skipped when that is UTF-8)
  named,        // a charset iconv knows by name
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
  // Instead of DetermineEncoding: reads the file in `encoding`. UTF-16 and
  // named charsets are converted whole as they are read here, and the
  // records come from the converted text. Returns 0, ABIF_E_FAIL (a UTF-16
  // file as the wizard reads it) or ABIF_E_MEMORY; an unknown charset
  // gives TRELLIS_E_OPTION. Raises platform::CFileException on a read error.
  uint32_t UseEncoding(CsvReadEncoding encoding, const std::string& charset = std::string());

  // The character between fields: ',' (the wizard's), ';' or '\t'.
  void SetSeparator(char16_t separator) { m_chSeparator = separator; }

  // The next physical line without its line break, in UTF-16. False at the
  // end of the file. Raises platform::CFileException on a read error.
  bool ReadString(std::u16string& line);
  // Empties `fields` and reads one record into it. Returns the number of
  // fields counted, -1 at the end of the file (or when a quoted field is
  // still open there), kCsvOutOfMemory when memory ran out. After a trailing
  // comma the array holds one empty field more than the count.
  int32_t ReadRecord(CStringArray& fields);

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
  // Replaces what is left of the input by its UTF-8 form, decoded by `decode`.
  template <typename Decode>
  void ConvertRest(Decode decode);
  bool ReadLineBytes(std::string_view& line);
  void DecodeLine(std::string_view bytes, std::u16string& line) const;
  void FlushOutput();
  void ResetBuffers();

  Mode m_mode = Mode::closed;
  std::string m_strPath;
  bool m_bTextMode = true;    // the stream's mode, set by each record call
  bool m_bAnsiIsUtf8 = true;  // the ANSI code page is UTF-8 (decided at open)
  char16_t m_chSeparator = u',';

  platform::CFile m_file;                  // the file being read
  platform::CReplacementFile m_replacement;

  // Reading: bytes of the file not yet handed out are m_buffer[m_nPos, m_nEnd).
  std::vector<char> m_buffer;
  size_t m_nPos = 0;
  size_t m_nEnd = 0;
  size_t m_nReadChunk = 0;  // bytes asked of the file per read
  bool m_bEndOfFile = false;
  std::string m_spill;          // a line that straddles two buffer loads
  std::u16string m_line;        // the rest of the line a record is taken from
  std::u16string m_record;      // the record being written

  // Writing: converted bytes waiting to be written, or all of them in memory.
  std::string m_output;
  std::string m_memory;
};

}  // namespace trellis
