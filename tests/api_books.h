// The records and books of the tests that use the library as another
// program does, through its C API loaded with dlopen: a record all zero, as
// a caller starts one before setting its fields, and an address book the
// test owns, deleted with the object on every way out of a test.
#pragma once
#include <cstdint>
#include <cstring>

#include "library_loader.h"

namespace trellis_test {

template <typename Record>
Record Zeroed() {
  Record r;
  std::memset(static_cast<void*>(&r), 0, sizeof r);
  return r;
}

class CBook {
 public:
  CBook() : m_handle(TRELLIS_FN(ABIFData_Create)()) {}
  ~CBook() { TRELLIS_FN(ABIFData_Delete)(m_handle); }
  CBook(const CBook&) = delete;
  CBook& operator=(const CBook&) = delete;

  void* Handle() const { return m_handle; }
  // What one of the ABIFData_GetCount_ functions says of the book.
  uint32_t Count(uint32_t (*count)(void*)) const { return count(m_handle); }

 private:
  void* m_handle;
};

}  // namespace trellis_test
