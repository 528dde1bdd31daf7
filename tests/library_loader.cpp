#include "library_loader.h"

namespace trellis_test {

Library::Library(const std::string& path) {
  m_handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (m_handle == nullptr) throw std::runtime_error(std::string("dlopen: ") + dlerror());
}

Library::~Library() {
  if (m_handle) dlclose(m_handle);
}

void* Library::Symbol(const char* name) const {
  void* p = dlsym(m_handle, name);
  if (p == nullptr) throw std::runtime_error(std::string("missing export ") + name);
  return p;
}

const Library& Lib() {
  static Library* lib = new Library;  // stays loaded for the whole test run
  return *lib;
}

}  // namespace trellis_test
