// Sends the library's diagnostic log of this process into a test folder,
// every line at every level and without time stamps, for as long as the
// object lives, so tests can compare the lines the library wrote.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace trellis::testing {

class CLogCapture {
 public:
  // `categories` is the [DumpLog] Category mask (-1: all).
  explicit CLogCapture(const std::filesystem::path& folder, int categories = -1);
  ~CLogCapture();
  CLogCapture(const CLogCapture&) = delete;
  CLogCapture& operator=(const CLogCapture&) = delete;

  std::string Text() const;
  // The lines of the log without their line ends.
  std::vector<std::string> Lines() const;
  // How often `needle` stands in the log.
  int Count(std::string_view needle) const;
  const std::filesystem::path& LogPath() const { return m_log; }

 private:
  std::filesystem::path m_log;
};

}  // namespace trellis::testing
