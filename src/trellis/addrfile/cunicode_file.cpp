#include "trellis/addrfile/cunicode_file.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/errors.h"
#include "platform/read_pieces.h"

namespace trellis {

namespace {

// A full address book (some 560 KB) reads in one block; a larger file, of a
// book whose limits were raised, in blocks of this size, so that memory
// stays bounded whatever the file holds.
constexpr size_t kDefaultBlockBytes = size_t{4} * 1024 * 1024;
// When the size says little (a file that is growing, or no size at all),
// blocks are still this large.
constexpr size_t kSmallestUsualBlock = size_t{64} * 1024;

constexpr bool kHostIsLittleEndian = std::endian::native == std::endian::little;

}  // namespace

CUnicodeFile::CUnicodeFile() : m_blockBytes(platform::ReadPieceBytes(kDefaultBlockBytes)) {}
CUnicodeFile::~CUnicodeFile() = default;

void CUnicodeFile::SetBlockBytes(size_t bytes) { m_blockBytes = std::max<size_t>(bytes, 1); }

uint32_t CUnicodeFile::OpenShared(const std::string& path, platform::Access access, platform::Share share,
                                  platform::Disposition disposition, platform::CFileException* error) {
  ForgetReadAhead();
  m_reopenPending = false;
  const uint32_t rc = CFile::Open(path, access, share, disposition, error);
  if (rc == 0) {
    m_access = access;
    m_share = share;
  }
  return rc;
}

void CUnicodeFile::OpenInMemory(std::vector<uint8_t> bytes) {
  m_inMemory = true;
  m_access = platform::Access::readWrite;
  m_memory = std::move(bytes);
  SeekToBegin();
}

void CUnicodeFile::ForgetReadAhead() {
  m_unitPos = m_unitEnd = 0;
  m_oddByte = false;
  m_atEnd = false;
  m_memoryPos = 0;
  m_sourceBytesLeft = 0;
}

size_t CUnicodeFile::ReadSource(void* out, size_t count) {
  if (!m_inMemory) return CFile::Read(out, count);
  const size_t n = std::min(count, m_memory.size() - m_memoryPos);
  if (n != 0) std::memcpy(out, m_memory.data() + m_memoryPos, n);
  m_memoryPos += n;
  return n;
}

bool CUnicodeFile::ReadBlock() {
  if (m_reopenPending) Reopen();
  if (m_atEnd) return false;
  // The units not read yet, and a byte waiting for its partner, move to the
  // front; the block goes behind them.
  const size_t keptUnits = m_unitEnd - m_unitPos;
  const size_t keptBytes = 2 * keptUnits + (m_oddByte ? 1 : 0);
  // The rest of the source as its size tells, and a byte more, which finds
  // the end without another call (or shows that the file grew).
  const uint64_t wanted = std::max<uint64_t>(
      m_sourceBytesLeft == std::numeric_limits<uint64_t>::max() ? m_sourceBytesLeft : m_sourceBytesLeft + 1,
      kSmallestUsualBlock);
  const size_t request = static_cast<size_t>(std::min<uint64_t>(wanted, m_blockBytes));
  const size_t unitsNeeded = (keptBytes + request + 1) / 2;
  if (unitsNeeded > m_unitCapacity) {
    std::unique_ptr<char16_t[]> larger(new char16_t[unitsNeeded]);
    if (keptBytes != 0) std::memcpy(larger.get(), m_units.get() + m_unitPos, keptBytes);
    m_units = std::move(larger);
    m_unitCapacity = unitsNeeded;
  } else if (keptBytes != 0 && m_unitPos != 0) {
    std::memmove(m_units.get(), m_units.get() + m_unitPos, keptBytes);
  }
  m_unitPos = 0;
  m_unitEnd = keptUnits;

  const size_t got = ReadSource(reinterpret_cast<uint8_t*>(m_units.get()) + keptBytes, request);
  // The source gives fewer bytes than asked only at its end.
  if (got < request) m_atEnd = true;
  m_sourceBytesLeft -= std::min<uint64_t>(m_sourceBytesLeft, got);
  const size_t totalBytes = keptBytes + got;
  const size_t newEnd = totalBytes / 2;
  // The file is little-endian; the units are turned into host order once,
  // here, as they arrive.
  if constexpr (!kHostIsLittleEndian) {
    for (size_t i = keptUnits; i < newEnd; ++i) {
      m_units[i] = static_cast<char16_t>((m_units[i] >> 8) | (m_units[i] << 8));
    }
  }
  m_unitEnd = newEnd;
  m_oddByte = (totalBytes % 2) != 0;
  return got != 0;
}

std::u16string_view CUnicodeFile::PeekUnits(size_t wanted) {
  while (m_unitEnd - m_unitPos < wanted && ReadBlock()) {
  }
  return std::u16string_view(m_units.get() + m_unitPos, m_unitEnd - m_unitPos);
}

bool CUnicodeFile::ReadUnit(char16_t& unit) {
  const std::u16string_view units = PeekUnits(1);
  if (units.empty()) return false;
  unit = units[0];
  SkipUnits(1);
  return true;
}

char16_t CUnicodeFile::ReadUnit() {
  char16_t unit = 0;
  return ReadUnit(unit) ? unit : char16_t{0};
}

void CUnicodeFile::SeekToBegin() {
  ForgetReadAhead();
  if (m_inMemory) {
    m_sourceBytesLeft = m_memory.size();
    return;
  }
  if (m_reopenPending) {
    Reopen();  // opens at the first byte
    return;
  }
  CFile::Seek(0, SEEK_SET);
  m_sourceBytesLeft = CFile::GetLength();
}

void CUnicodeFile::ReplaceContent(const std::function<void(const UnitSink& sink)>& produce) {
  // Each piece is turned into the file's byte order once, on its way out.
  std::vector<uint8_t> swapped;
  auto bytesOf = [&](std::u16string_view units) -> std::pair<const uint8_t*, size_t> {
    if constexpr (kHostIsLittleEndian) {
      return {reinterpret_cast<const uint8_t*>(units.data()), 2 * units.size()};
    } else {
      swapped.resize(2 * units.size());
      for (size_t i = 0; i < units.size(); ++i) {
        swapped[2 * i] = static_cast<uint8_t>(units[i] & 0xFF);
        swapped[2 * i + 1] = static_cast<uint8_t>(units[i] >> 8);
      }
      return {swapped.data(), swapped.size()};
    }
  };
  if (m_inMemory) {
    std::vector<uint8_t> content;
    produce([&](std::u16string_view units) {
      const auto [bytes, size] = bytesOf(units);
      content.insert(content.end(), bytes, bytes + size);
    });
    m_memory = std::move(content);
    SeekToBegin();
    return;
  }
  const std::string path = GetFilePath();
  if (m_access == platform::Access::read) {
    // Opened for reading only: neither allowed to write nor protected
    // against other writers.
    platform::CFileException denied;
    denied.m_cause = platform::FileCause::accessDenied;
    denied.m_lOsError = platform::kErrorAccessDenied;
    denied.m_strFileName = path;
    throw denied;
  }
  platform::CReplacementFile replacement;
  platform::CFileException error;
  if (replacement.Begin(path, &error) != 0) throw error;
  produce([&](std::u16string_view units) {
    const auto [bytes, size] = bytesOf(units);
    replacement.Write(bytes, size);
  });
  // Our own "deny write" open kept other writers and lock handles away while
  // the new content was prepared, and it stays open across the rename, so
  // nobody can take the file between the check and the replacement.
  replacement.Commit(this);
  // The old content is gone from the path, and nothing was written through
  // this open, so whatever its close says cannot concern the new content,
  // which is in place now: the operation has done what it was asked.
  // Reading on (the update reads back what it wrote) opens the new file.
  m_replacedPath = path;
  Abort();
  ForgetReadAhead();
  m_reopenPending = true;
}

void CUnicodeFile::Reopen() {
  const std::string path = m_reopenPending ? m_replacedPath : GetFilePath();
  m_reopenPending = false;
  ForgetReadAhead();
  platform::CFileException error;
  uint32_t rc = CFile::Open(path, m_access, m_share, platform::Disposition::openExisting, &error);
  if (rc == platform::kErrorSharingViolation && m_access != platform::Access::read) {
    // Another writer opened the new file first. Whatever it holds is a
    // complete book (every writer replaces whole files), so read it.
    rc = CFile::Open(path, platform::Access::read, platform::Share::denyNone, platform::Disposition::openExisting,
                     &error);
  }
  if (rc != 0) throw error;
  m_sourceBytesLeft = CFile::GetLength();
}

}  // namespace trellis
