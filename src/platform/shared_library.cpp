#include "platform/shared_library.h"

#include <dlfcn.h>

namespace platform {

CSharedLibrary::~CSharedLibrary() { Close(); }

bool CSharedLibrary::Open(const std::string& path) {
  Close();
  m_lastError.clear();
  // RTLD_LOCAL: a driver's symbols must not resolve anyone else's.
  m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (m_handle == nullptr) {
    const char* err = dlerror();
    m_lastError = err != nullptr ? err : "cannot load " + path;
    return false;
  }
  return true;
}

void CSharedLibrary::Close() {
  if (m_handle != nullptr) {
    dlclose(m_handle);
    m_handle = nullptr;
  }
}

void* CSharedLibrary::Symbol(const char* name) const {
  if (m_handle == nullptr || name == nullptr) return nullptr;
  dlerror();
  void* p = dlsym(m_handle, name);
  if (p == nullptr) {
    const char* err = dlerror();
    m_lastError = err != nullptr ? err : std::string("no symbol ") + name;
  }
  return p;
}

}  // namespace platform
