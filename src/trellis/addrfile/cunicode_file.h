// A file of 16-bit little-endian units on top of the platform's file class:
// buffered unit reads for the record readers, and whole-content replacement
// for the writers, so that a file is never seen half-written.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file.h"

namespace trellis {

class CAbifData;

class CUnicodeFile : public virtual platform::CFile {
 public:
  CUnicodeFile();
  virtual ~CUnicodeFile();

  // The address book operations a concrete format implements.
  virtual uint32_t ReadBook(CAbifData& book) = 0;
  virtual uint32_t WriteBook(const CAbifData& book) = 0;
  virtual uint32_t ReadHeader() = 0;
  virtual void WriteHeader() = 0;

  // Opens like CFile::Open and remembers the modes, so that the file can be
  // opened again the same way once its content has been replaced.
  uint32_t OpenShared(const std::string& path, platform::Access access, platform::Share share,
                      platform::Disposition disposition, platform::CFileException* error = nullptr);

  // Works on `bytes` instead of a file: reads take them, and replacing the
  // content replaces them. For an address book that is already in memory,
  // so that it goes through the very reader and writer of the file.
  void OpenInMemory(std::vector<uint8_t> bytes);
  // The content in memory after OpenInMemory and any replacement since.
  const std::vector<uint8_t>& MemoryContent() const { return m_readAhead; }

  // Reads one unit; 0 when fewer than 2 bytes are left.
  char16_t ReadUnit();
  // Reads one unit into `unit`; false when fewer than 2 bytes are left.
  bool ReadUnit(char16_t& unit);
  // Reads exactly `count` bytes; false when the file ends first.
  bool ReadExact(void* buffer, size_t count);
  // Moves to the first byte and forgets what was read ahead.
  void SeekToBegin();

 protected:
  // Replaces the whole content of the open file with `bytes`. The new content
  // is written beside the file and renamed over it, so at every moment the
  // file holds either its old or its new content, complete; a failure (disk
  // full, say) raises the file exception and leaves the old content in place.
  // Reads afterwards open the new content with the same modes.
  void ReplaceContent(const std::vector<uint8_t>& bytes);

 private:
  size_t ReadBuffered(void* buffer, size_t count);
  void Reopen();

  platform::Access m_access = platform::Access::read;
  platform::Share m_share = platform::Share::denyNone;
  bool m_inMemory = false;
  // Set when the content was replaced: the next read opens the new file.
  bool m_reopenPending = false;
  std::string m_replacedPath;
  // Read ahead of the file; in memory, the whole content.
  std::vector<uint8_t> m_readAhead;
  size_t m_readPos = 0;
  size_t m_readEnd = 0;
};

}  // namespace trellis
