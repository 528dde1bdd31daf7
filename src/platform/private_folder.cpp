#include "platform/private_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/environment.h"
#include "platform/errors.h"
#include "platform/interrupt_cleanup.h"

namespace platform {

CPrivateFolder::~CPrivateFolder() {
  if (m_path.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
  for (const std::string& file : m_files) ForgetTemporaryFile(file);
  ForgetTemporaryFile(m_path);
}

uint32_t CPrivateFolder::Create() {
  if (!m_path.empty()) return kErrorSuccess;
  const std::optional<std::string> tmp = GetEnv("TMPDIR");
  std::string pattern = (tmp && !tmp->empty() ? *tmp : std::string("/tmp")) + "/trellis-XXXXXX";
  // mkdtemp makes the folder with mode 0700 under a name nobody else has.
  if (::mkdtemp(pattern.data()) == nullptr) return WinErrorFromErrno(errno);
  m_path = pattern;
  RememberTemporaryFile(m_path);
  return kErrorSuccess;
}

std::string CPrivateFolder::FileName(const std::string& name) {
  std::string file = m_path + "/" + name;
  RememberTemporaryFile(file);
  m_files.push_back(file);
  return file;
}

}  // namespace platform
