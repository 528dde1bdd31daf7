#include "trellis/backup/cpab_file.h"

#include <algorithm>
#include <cstring>

#include "platform/read_pieces.h"
#include "platform/text.h"
#include "platform/whole_file.h"

namespace trellis {

namespace {
constexpr size_t kReadChunk = size_t{64} * 1024;
// A backup of a full device is some tens of kilobytes, and even a device
// whose lists were made a hundred times larger stays below a megabyte; a
// file beyond this is no backup, and its payload would be read whole.
constexpr uint64_t kMaxBackupFileBytes = uint64_t{64} << 20;
}  // namespace

CPabFile::~CPabFile() { Abort(); }

uint32_t CPabFile::OpenForReading(const std::string& path, platform::CFileException* error) {
  Abort();
  const uint32_t rc =
      m_file.Open(path, platform::Access::read, platform::Share::denyNone, platform::Disposition::openExisting, error);
  if (rc != 0) return rc;
  if (const uint32_t refused = platform::RefuseLargerThan(m_file, kMaxBackupFileBytes, error)) return refused;
  m_mode = Mode::readFile;
  m_buffer.clear();
  m_pos = 0;
  m_fileRead = 0;
  m_readChunk = platform::ReadPieceBytes(kReadChunk);
  return 0;
}

void CPabFile::OpenForReadingMemory(std::vector<uint8_t> bytes) {
  Abort();
  m_mode = Mode::readMemory;
  m_buffer = std::move(bytes);
  m_pos = 0;
}

uint32_t CPabFile::OpenForReplacing(const std::string& path, platform::CFileException* error) {
  Abort();
  // Holding the present file for writing with "deny write" keeps other
  // writers out until the new backup has taken its place, and tells at once
  // when another program has it open for writing (32) or it may not be
  // written (5), exactly as opening it to overwrite would.
  // A backup holds the server entries' log-in texts: only its owner may
  // read it, also where it replaces a file that others could read.
  m_replacement.SetOwnerOnly(true);
  if (const uint32_t rc = m_replacement.BeginHeld(path, platform::Share::denyWrite, error)) return rc;
  m_mode = Mode::replaceFile;
  return 0;
}

void CPabFile::OpenForWritingToMemory() {
  Abort();
  m_mode = Mode::writeMemory;
  m_memory.clear();
}

bool CPabFile::Fill() {
  if (m_mode != Mode::readFile) return false;
  // Keep only the unread bytes, then append the next chunk of the file.
  m_buffer.erase(m_buffer.begin(), m_buffer.begin() + static_cast<std::ptrdiff_t>(m_pos));
  m_pos = 0;
  const size_t kept = m_buffer.size();
  m_buffer.resize(kept + m_readChunk);
  const size_t got = m_file.Read(m_buffer.data() + kept, m_readChunk);
  m_buffer.resize(kept + got);
  m_fileRead += got;
  return got != 0;
}

size_t CPabFile::Read(void* buffer, size_t count) {
  uint8_t* out = static_cast<uint8_t*>(buffer);
  size_t done = 0;
  while (done < count) {
    if (m_pos == m_buffer.size()) {
      // Large reads (the payload) go straight to the caller's buffer.
      if (m_mode == Mode::readFile && count - done >= m_readChunk) {
        const size_t got = m_file.Read(out + done, count - done);
        m_fileRead += got;
        done += got;
        break;
      }
      if (!Fill()) break;
    }
    const size_t n = std::min(count - done, m_buffer.size() - m_pos);
    std::memcpy(out + done, m_buffer.data() + m_pos, n);
    m_pos += n;
    done += n;
  }
  return done;
}

uint64_t CPabFile::Remaining() {
  const uint64_t buffered = m_buffer.size() - m_pos;
  if (m_mode != Mode::readFile) return m_mode == Mode::readMemory ? buffered : 0;
  const uint64_t length = m_file.GetLength();
  return buffered + (length > m_fileRead ? length - m_fileRead : 0);
}

void CPabFile::Write(const void* buffer, size_t count) {
  if (count == 0) return;
  if (m_mode == Mode::replaceFile) {
    m_replacement.Write(buffer, count);
  } else if (m_mode == Mode::writeMemory) {
    const uint8_t* p = static_cast<const uint8_t*>(buffer);
    m_memory.insert(m_memory.end(), p, p + count);
  }
}

void CPabFile::WriteString(std::u16string_view text) {
  const std::string bytes = platform::Utf16ToAnsi(text);
  Write(bytes.data(), bytes.size());
}

bool CPabFile::ReadString(std::u16string& text) {
  text.clear();
  std::string line;
  bool any = false;
  for (;;) {
    if (m_pos == m_buffer.size() && !Fill()) break;
    const uint8_t* begin = m_buffer.data() + m_pos;
    const size_t available = m_buffer.size() - m_pos;
    const void* lf = std::memchr(begin, '\n', available);
    const size_t take = lf != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(lf) - begin) : available;
    line.append(reinterpret_cast<const char*>(begin), take);
    any = true;
    m_pos += take;
    if (lf != nullptr) {
      ++m_pos;  // the LF itself is consumed, not kept
      break;
    }
  }
  if (!any) return false;
  text = platform::AnsiToUtf16(line);
  return true;
}

void CPabFile::Close() {
  const Mode mode = m_mode;
  m_mode = Mode::closed;
  m_buffer.clear();
  m_pos = 0;
  switch (mode) {
    case Mode::readFile: m_file.Close(); break;
    case Mode::replaceFile: m_replacement.Commit(); break;
    default: break;
  }
}

void CPabFile::Abort() {
  m_file.Abort();
  m_replacement.Abort();
  m_mode = Mode::closed;
  m_buffer.clear();
  m_pos = 0;
}

}  // namespace trellis
