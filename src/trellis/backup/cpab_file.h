// CPabFile: the file a backup is written to or read from. Reading goes
// through a buffer and offers whole ANSI text lines (the PJL envelope) as
// well as raw bytes; writing replaces the target only once the new backup
// is complete, so a failed or interrupted backup never destroys the
// previous one. Both directions also work on bytes held in memory, which is
// how tests and the fuzzer feed the reader.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file.h"

namespace trellis {

class CPabFile {
 public:
  CPabFile() = default;
  ~CPabFile();  // aborts whatever is still open
  CPabFile(const CPabFile&) = delete;
  CPabFile& operator=(const CPabFile&) = delete;

  // Opens an existing file for reading, denying nothing to other programs.
  // Returns 0 or the Windows error code (223 for a file over 64 MiB, which
  // is no backup and is not read); fills `error` when it fails.
  uint32_t OpenForReading(const std::string& path, platform::CFileException* error);
  void OpenForReadingMemory(std::vector<uint8_t> bytes);

  // Starts a backup that will replace `path` (or create it) on Close. While
  // it runs, the present file is held open for writing and denies other
  // writers: a file another program holds open for writing gives 32 here.
  uint32_t OpenForReplacing(const std::string& path, platform::CFileException* error);
  void OpenForWritingToMemory();
  // What was written in memory mode.
  const std::vector<uint8_t>& Memory() const { return m_memory; }

  // Raw bytes; Read returns fewer at the end of the file. File errors raise
  // platform::CFileException.
  size_t Read(void* buffer, size_t count);
  void Write(const void* buffer, size_t count);
  // Bytes left to read; lets the reader refuse a length the file cannot hold
  // before it allocates for it.
  uint64_t Remaining();

  // UTF-16 text written in the system's ANSI code page, without terminator.
  void WriteString(std::u16string_view text);
  // One line of ANSI text up to and including the next LF (or to the end of
  // the file), converted to UTF-16; the LF is removed, a CR before it kept.
  // False when nothing was left to read.
  bool ReadString(std::u16string& text);

  // Reading: closes. Writing: puts the new file in place of the old one.
  // Raises platform::CFileException when that fails.
  void Close();
  // Closes without raising; a backup in progress is dropped and the
  // previous file stays as it was.
  void Abort();

 private:
  enum class Mode { closed, readFile, readMemory, replaceFile, writeMemory };

  bool Fill();  // reads more of the file into the buffer; false at its end

  Mode m_mode = Mode::closed;
  platform::CFile m_file;  // read mode
  platform::CReplacementFile m_replacement;
  std::vector<uint8_t> m_buffer;  // read modes: bytes not yet consumed start at m_pos
  size_t m_pos = 0;
  uint64_t m_fileRead = 0;        // read file: bytes taken from the file so far
  size_t m_readChunk = 0;         // read file: bytes asked of the file per read
  std::vector<uint8_t> m_memory;  // write memory mode
};

}  // namespace trellis
