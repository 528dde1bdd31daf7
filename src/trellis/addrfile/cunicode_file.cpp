#include "trellis/addrfile/cunicode_file.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/errors.h"

namespace trellis {

namespace {
// Large enough that a full address book reads in a few calls, small enough
// to stay out of the way of a caller that holds many files.
constexpr size_t kReadAheadBytes = 64 * 1024;
constexpr size_t kWriteChunkBytes = 64 * 1024;
}  // namespace

CUnicodeFile::CUnicodeFile() = default;
CUnicodeFile::~CUnicodeFile() = default;

uint32_t CUnicodeFile::OpenShared(const std::string& path, platform::Access access, platform::Share share,
                                  platform::Disposition disposition, platform::CFileException* error) {
  m_readPos = m_readEnd = 0;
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
  m_readAhead = std::move(bytes);
  m_readPos = 0;
  m_readEnd = m_readAhead.size();
}

size_t CUnicodeFile::ReadBuffered(void* buffer, size_t count) {
  auto* out = static_cast<uint8_t*>(buffer);
  size_t done = 0;
  while (done < count) {
    if (m_readPos == m_readEnd) {
      if (m_inMemory) break;
      if (m_reopenPending) Reopen();
      if (m_readAhead.size() < kReadAheadBytes) m_readAhead.resize(kReadAheadBytes);
      m_readPos = 0;
      m_readEnd = CFile::Read(m_readAhead.data(), m_readAhead.size());
      if (m_readEnd == 0) break;
    }
    const size_t n = std::min(count - done, m_readEnd - m_readPos);
    std::memcpy(out + done, m_readAhead.data() + m_readPos, n);
    m_readPos += n;
    done += n;
  }
  return done;
}

bool CUnicodeFile::ReadExact(void* buffer, size_t count) { return ReadBuffered(buffer, count) == count; }

bool CUnicodeFile::ReadUnit(char16_t& unit) {
  uint8_t bytes[2];
  if (!ReadExact(bytes, 2)) return false;
  unit = static_cast<char16_t>(bytes[0] | (bytes[1] << 8));
  return true;
}

char16_t CUnicodeFile::ReadUnit() {
  char16_t unit = 0;
  return ReadUnit(unit) ? unit : char16_t{0};
}

void CUnicodeFile::SeekToBegin() {
  m_readPos = 0;
  if (m_inMemory) return;
  m_readEnd = 0;
  if (m_reopenPending) {
    Reopen();  // opens at the first byte
    return;
  }
  CFile::Seek(0, SEEK_SET);
}

void CUnicodeFile::ReplaceContent(const std::vector<uint8_t>& bytes) {
  if (m_inMemory) {
    m_readAhead = bytes;
    m_readPos = 0;
    m_readEnd = bytes.size();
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
  for (size_t pos = 0; pos < bytes.size(); pos += kWriteChunkBytes) {
    replacement.Write(bytes.data() + pos, std::min(kWriteChunkBytes, bytes.size() - pos));
  }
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
  m_readPos = m_readEnd = 0;
  m_reopenPending = true;
}

void CUnicodeFile::Reopen() {
  const std::string path = m_reopenPending ? m_replacedPath : GetFilePath();
  m_reopenPending = false;
  m_readPos = m_readEnd = 0;
  platform::CFileException error;
  uint32_t rc = CFile::Open(path, m_access, m_share, platform::Disposition::openExisting, &error);
  if (rc == platform::kErrorSharingViolation && m_access != platform::Access::read) {
    // Another writer opened the new file first. Whatever it holds is a
    // complete book (every writer replaces whole files), so read it.
    rc = CFile::Open(path, platform::Access::read, platform::Share::denyNone, platform::Disposition::openExisting,
                     &error);
  }
  if (rc != 0) throw error;
}

}  // namespace trellis
