// Loads libtrellis.so (or a copy of it) with dlopen and resolves its C API by
// name, as the companion editor does.
#pragma once
#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "trellis/trellis.h"

namespace trellis_test {

class Library {
 public:
  explicit Library(const std::string& path = TRELLIS_LIBRARY_PATH);
  ~Library();
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  void* Symbol(const char* name) const;
  template <typename Fn>
  Fn* Get(const char* name) const {
    return reinterpret_cast<Fn*>(Symbol(name));
  }

 private:
  void* m_handle = nullptr;
};

// The one library of the test process.
const Library& Lib();

#define TRELLIS_FN(name) (::trellis_test::Lib().Get<decltype(name)>(#name))

}  // namespace trellis_test
