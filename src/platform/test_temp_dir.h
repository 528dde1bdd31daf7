// A private temporary folder for one test, removed with everything in it.
// The environment variables through which the library finds its settings
// and data point into it, so a test never touches the user's files.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace platform::testing {

class CTestTempDir {
 public:
  CTestTempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trellis-platform-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
    for (const char* var : {"WINDIR", "VARNO_REGISTRY_DIR", "SKOLDRIN_STATE", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                            "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "XDG_CACHE_HOME"}) {
      setenv(var, m_path.c_str(), 1);
    }
  }
  ~CTestTempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  CTestTempDir(const CTestTempDir&) = delete;
  CTestTempDir& operator=(const CTestTempDir&) = delete;

  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }

  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string m_path;
};

}  // namespace platform::testing
