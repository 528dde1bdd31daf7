#include "platform/vector_state.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PLATFORM_X86_AVX_CHECK 1
#endif

namespace platform {
namespace {

#ifdef PLATFORM_X86_AVX_CHECK
// Built for AVX on its own, so that the rest of the library keeps running on
// processors without it; called only where the processor has it.
__attribute__((target("avx"))) void ZeroUpperHalves() noexcept { _mm256_zeroupper(); }

// The compiler's check covers the operating system's side too (YMM state
// enabled in XCR0), without which vzeroupper would fault.
bool HasAvx() noexcept {
  static const bool avx = __builtin_cpu_supports("avx");
  return avx;
}
#endif

}  // namespace

void ClearUpperVectorState() noexcept {
#ifdef PLATFORM_X86_AVX_CHECK
  if (HasAvx()) {
    ZeroUpperHalves();
  }
#endif
}

}  // namespace platform
