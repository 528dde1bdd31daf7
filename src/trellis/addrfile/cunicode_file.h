// A file of 16-bit little-endian units on top of the platform's file class:
// the content is read in large blocks and turned into units once, so that
// the record readers walk an array instead of calling into the file for
// every unit; and whole-content replacement for the writers, so that a file
// is never seen half-written.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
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
  const std::vector<uint8_t>& MemoryContent() const { return m_memory; }

  // Reads one unit; 0 when fewer than 2 bytes are left.
  char16_t ReadUnit();
  // Reads one unit into `unit`; false when fewer than 2 bytes are left.
  bool ReadUnit(char16_t& unit);
  // Moves to the first byte and forgets what was read ahead.
  void SeekToBegin();

  // How many bytes one block read takes at most (the whole file when it is
  // smaller). Tests make it small so that records cross block boundaries;
  // a block of a single byte is allowed.
  void SetBlockBytes(size_t bytes);

 protected:
  // The units from the present position on: at least `wanted` of them
  // unless the file ends first, then all that are left; a last byte that
  // does not make a whole unit is never one of them. The view stays valid
  // until the next read, seek or replacement.
  std::u16string_view PeekUnits(size_t wanted);
  // Moves past `count` units of the last PeekUnits.
  void SkipUnits(size_t count) { m_unitPos += count; }
  // About how many bytes are left to read, by the size the source had when
  // reading began.
  uint64_t BytesLeftHint() const { return m_sourceBytesLeft + 2 * (m_unitEnd - m_unitPos) + (m_oddByte ? 1 : 0); }

  // Replaces the whole content of the open file with the units that
  // `produce` hands, piece by piece, to the sink it is given; they are
  // written little-endian. The new content is written beside the file and
  // renamed over it, so at every moment the file holds either its old or its
  // new content, complete; a failure (disk full, say) raises the file
  // exception and leaves the old content in place. Reads afterwards open the
  // new content with the same modes.
  using UnitSink = std::function<void(std::u16string_view units)>;
  void ReplaceContent(const std::function<void(const UnitSink& sink)>& produce);

 private:
  void ForgetReadAhead();
  // Reads the next block behind what is kept: false at the end of the file.
  bool ReadBlock();
  // Up to `count` bytes from the file (or the memory) at `out`.
  size_t ReadSource(void* out, size_t count);
  void Reopen();

  platform::Access m_access = platform::Access::read;
  platform::Share m_share = platform::Share::denyNone;
  bool m_inMemory = false;
  // Set when the content was replaced: the next read opens the new file.
  bool m_reopenPending = false;
  std::string m_replacedPath;
  // The whole content after OpenInMemory, and how far reads have taken it.
  std::vector<uint8_t> m_memory;
  size_t m_memoryPos = 0;

  // What was read ahead, as units in host order: [m_unitPos, m_unitEnd) are
  // still to be read, and when the bytes read so far are odd, the last one
  // waits in the first byte of unit m_unitEnd for its partner.
  std::unique_ptr<char16_t[]> m_units;
  size_t m_unitCapacity = 0;
  size_t m_unitPos = 0;
  size_t m_unitEnd = 0;
  bool m_oddByte = false;
  bool m_atEnd = false;
  // What the source still holds by its size when reading began: a file of
  // the usual size is read in one block.
  uint64_t m_sourceBytesLeft = 0;
  size_t m_blockBytes;
};

}  // namespace trellis
