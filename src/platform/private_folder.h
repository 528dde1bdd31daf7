// A folder of this process's own, for files that must have a name for a
// while: standard input or output handed to code that reads and writes
// files by name. Only this user can enter it, and it goes with what it
// holds when the object goes, or when the program is interrupted.
#pragma once
#include <string>
#include <vector>

namespace platform {

class CPrivateFolder {
 public:
  CPrivateFolder() = default;
  ~CPrivateFolder();
  CPrivateFolder(const CPrivateFolder&) = delete;
  CPrivateFolder& operator=(const CPrivateFolder&) = delete;

  // Makes the folder below $TMPDIR, else /tmp. 0 or the Windows code.
  uint32_t Create();
  // Empty until Create succeeded.
  const std::string& Path() const { return m_path; }
  // The path of a file named `name` in the folder (nothing is made there),
  // removed with the folder, also on an interruption.
  std::string FileName(const std::string& name);

 private:
  std::string m_path;
  std::vector<std::string> m_files;
};

}  // namespace platform
