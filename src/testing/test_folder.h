// A private folder for one test, removed with everything in it. Every
// location through which the library, the launcher and the simulated
// device find settings, data, logs and the device points below it, so
// nothing a test does reaches the user's own files.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "testing/scoped_env.h"

namespace trellis::testing {

// The variables a test folder redirects, in the order they are set.
const std::vector<std::string>& RedirectedVariables();

class CTestFolder {
 public:
  CTestFolder();
  ~CTestFolder();
  CTestFolder(const CTestFolder&) = delete;
  CTestFolder& operator=(const CTestFolder&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::string File(std::string_view name) const { return (m_path / name).string(); }
  // The simulated device's state file.
  std::string DeviceState() const { return File("device.state"); }

  // Whole files below the folder (binary, no line-end changes).
  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;

  // Puts `driver` where the library looks for the device's driver:
  // <windowsDir>/twain_32/Varno Quorin 2950MFP/SKOLDRIN.so, the windows
  // directory being `subfolder` of this folder (empty: the folder itself,
  // which WINDIR names). Returns the windows directory.
  std::string InstallDriver(const std::string& driver, std::string_view subfolder = {}) const;

  // Further variables for this test, restored with the folder.
  ScopedEnv& Env() { return m_env; }

 private:
  std::filesystem::path m_path;
  ScopedEnv m_env;
};

// Whole files anywhere (binary).
void WriteFile(const std::string& path, std::string_view bytes);
std::string ReadFile(const std::string& path);

}  // namespace trellis::testing
