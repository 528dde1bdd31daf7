#include "platform/stream_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/errors.h"
#include "platform/file_internal.h"

namespace platform {

CStreamWriter::~CStreamWriter() {
  if (m_fd >= 0) ::close(m_fd);
}

uint32_t CStreamWriter::Open(const std::string& path) {
  if (m_fd >= 0) Close();
  m_path = path;
  // Write only, and without waiting: opening a named pipe for writing
  // fails at once (ENXIO) when no program has it open for reading.
  int fd = -1;
  do {
    fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return detail::OpenErrorFromErrno(errno, path);
  // From here on the reader sets the pace.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  m_fd = fd;
  return kErrorSuccess;
}

bool CStreamWriter::IsTerminal() const { return m_fd >= 0 && ::isatty(m_fd) == 1; }

uint32_t CStreamWriter::Write(const void* buffer, size_t count) {
  if (m_fd < 0) return kErrorInvalidHandle;
  return WinErrorFromErrno(detail::WriteAll(m_fd, buffer, count, m_path));
}

uint32_t CStreamWriter::Close() {
  if (m_fd < 0) return kErrorSuccess;
  const int fd = m_fd;
  m_fd = -1;
  return ::close(fd) == 0 || errno == EINTR ? kErrorSuccess : WinErrorFromErrno(errno);
}

}  // namespace platform
