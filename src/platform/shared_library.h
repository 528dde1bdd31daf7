// A shared object loaded at run time (LoadLibrary / GetProcAddress /
// FreeLibrary). The owner unloads it when it goes away.
#pragma once
#include <string>

namespace platform {

class CSharedLibrary {
 public:
  CSharedLibrary() = default;
  ~CSharedLibrary();
  CSharedLibrary(const CSharedLibrary&) = delete;
  CSharedLibrary& operator=(const CSharedLibrary&) = delete;

  // Loads `path`; false when it cannot be loaded (LastError() says why).
  // A library already held is unloaded first.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return m_handle != nullptr; }

  // Address of an exported symbol, or null.
  void* Symbol(const char* name) const;

  const std::string& LastError() const { return m_lastError; }

 private:
  void* m_handle = nullptr;
  mutable std::string m_lastError;
};

}  // namespace platform
