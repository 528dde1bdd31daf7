#include "testing/test_folder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace trellis::testing {

const std::vector<std::string>& RedirectedVariables() {
  // SKOLDRIN_STATE names a file; every other one a folder.
  static const std::vector<std::string> kNames = {
      "HOME",           "WINDIR",         "VARNO_REGISTRY_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
      "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",    "SKOLDRIN_STATE",
  };
  return kNames;
}

CTestFolder::CTestFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "trellis-test-XXXXXX").string();
  // mkdtemp makes the folder owner-only, as XDG_RUNTIME_DIR must be.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  m_path = pattern;
  for (const std::string& name : RedirectedVariables()) {
    m_env.Set(name, name == "SKOLDRIN_STATE" ? DeviceState() : m_path.string());
  }
}

CTestFolder::~CTestFolder() {
  std::error_code ec;
  // A test may have taken rights away from the folder or files in it.
  std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(m_path, ec);
}

std::string CTestFolder::InstallDriver(const std::string& driver, std::string_view subfolder) const {
  const std::filesystem::path windows = subfolder.empty() ? m_path : m_path / subfolder;
  const std::filesystem::path folder = windows / "twain_32" / "Varno Quorin 2950MFP";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(driver, folder / "SKOLDRIN.so", std::filesystem::copy_options::overwrite_existing);
  return windows.string();
}

void CTestFolder::Write(std::string_view name, std::string_view bytes) const { WriteFile(File(name), bytes); }

std::string CTestFolder::Read(std::string_view name) const { return ReadFile(File(name)); }

bool CTestFolder::Exists(std::string_view name) const {
  std::error_code ec;
  return std::filesystem::exists(File(name), ec);
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace trellis::testing
