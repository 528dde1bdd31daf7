// Writing to a pipe or a device given by name (a FIFO, /dev/stdout, a
// terminal): the bytes are sent as they come, with no content to keep and
// so no sharing modes. A named pipe that no program reads is refused
// rather than opened for reading too, where the bytes would wait for a
// reader that never comes and be lost when the pipe closes.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

class CStreamWriter {
 public:
  CStreamWriter() = default;
  ~CStreamWriter();  // closes without reporting
  CStreamWriter(const CStreamWriter&) = delete;
  CStreamWriter& operator=(const CStreamWriter&) = delete;

  // 0 or the Windows code: 31 for a named pipe that nobody reads.
  uint32_t Open(const std::string& path);
  bool IsTerminal() const;
  // 0 or the Windows code.
  uint32_t Write(const void* buffer, size_t count);
  uint32_t Close();

 private:
  int m_fd = -1;
  std::string m_path;
};

}  // namespace platform
