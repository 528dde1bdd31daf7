// Test support shared by the subsystems: a private folder for one test with
// the environment pointed into it, and the log of the process captured there.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "trellis/core/dump_log.h"

namespace trellis::testing {

// The variables through which the library finds its settings, data and the
// device point into the folder, so nothing a test does reaches the user's files.
class CTestFolder {
 public:
  CTestFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trellis-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    m_path = pattern;
    for (const char* name : {"WINDIR", "VARNO_REGISTRY_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                             "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
      ::setenv(name, m_path.c_str(), 1);
    }
    ::setenv("SKOLDRIN_STATE", (m_path / "device.state").c_str(), 1);
  }
  ~CTestFolder() {
    std::error_code ec;
    // A test may have taken rights away from the folder itself.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
  }
  CTestFolder(const CTestFolder&) = delete;
  CTestFolder& operator=(const CTestFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::string File(const std::string& name) const { return (m_path / name).string(); }

 private:
  std::filesystem::path m_path;
};

// Sends the log of this process to `folder`/trellis.Log with every line on
// and no time stamps, for as long as the object lives.
class CLogCapture {
 public:
  explicit CLogCapture(const std::filesystem::path& folder) : m_log(folder / "trellis.Log") {
    std::ofstream(folder / "trellis.INI") << "[DumpLog]\nLevel=4\nCategory=-1\nTimeStamp=0\n";
    g_DumpLog.SetModulePath((folder / "trellis.so").string());
    g_DumpLog.ResetForTesting();
  }
  ~CLogCapture() {
    g_DumpLog.SetModulePath((m_log.parent_path() / "no-log-here" / "trellis.so").string());
    g_DumpLog.ResetForTesting();
  }
  CLogCapture(const CLogCapture&) = delete;
  CLogCapture& operator=(const CLogCapture&) = delete;

  std::string Text() const {
    std::ifstream in(m_log, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // How often `needle` stands in the log.
  int Count(std::string_view needle) const {
    const std::string text = Text();
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
  }

 private:
  std::filesystem::path m_log;
};

}  // namespace trellis::testing
