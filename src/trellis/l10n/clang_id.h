// The language the caller chose for the library's windows, one per thread.
#pragma once
#include <cstdint>

namespace trellis {

class CLangId {
 public:
  // The calling thread's language; 0 until Abif_Initialize sets it.
  static uint16_t Get();
  static void Set(uint16_t langId);
};

}  // namespace trellis
