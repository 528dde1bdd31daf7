#include "testing/log_capture.h"

#include <sstream>

#include "testing/test_folder.h"
#include "trellis/core/dump_log.h"

namespace trellis::testing {

CLogCapture::CLogCapture(const std::filesystem::path& folder, int categories) : m_log(folder / "trellis.Log") {
  WriteFile((folder / "trellis.INI").string(),
            "[DumpLog]\nLevel=4\nCategory=" + std::to_string(categories) + "\nTimeStamp=0\n");
  g_DumpLog.SetModulePath((folder / "trellis.so").string());
  g_DumpLog.ResetForTesting();
}

CLogCapture::~CLogCapture() {
  // A module path whose settings file does not exist: the log is off again.
  g_DumpLog.SetModulePath((m_log.parent_path() / "no-log-here" / "trellis.so").string());
  g_DumpLog.ResetForTesting();
}

std::string CLogCapture::Text() const { return ReadFile(m_log.string()); }

std::vector<std::string> CLogCapture::Lines() const {
  std::vector<std::string> lines;
  std::istringstream in(Text());
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int CLogCapture::Count(std::string_view needle) const {
  const std::string text = Text();
  int n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}

}  // namespace trellis::testing
