// What every export does around its work: no C++ exception crosses the C
// boundary; running out of memory becomes ABIF_E_MEMORY unless the caller
// says otherwise.
#pragma once
#include <cstdint>
#include <new>

#include "trellis/trellis.h"

namespace trellis {

template <typename Fn>
uint32_t GuardedCall(Fn&& fn, uint32_t onMemory = ABIF_E_MEMORY, uint32_t onOther = ABIF_E_FAIL) noexcept {
  try {
    return fn();
  } catch (const std::bad_alloc&) {
    return onMemory;
  } catch (...) {
    return onOther;
  }
}

}  // namespace trellis
