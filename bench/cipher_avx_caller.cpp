// Compiled with -mavx2 -mno-vzeroupper: the compiler adds no vzeroupper of
// its own before the calls, so what each function leaves in the YMM
// registers is what libtrellis.so meets.
#include "cipher_avx_caller.h"

#include <immintrin.h>

#include "trellis/trellis.h"

namespace {

// A 256-bit result in ymm7, as AVX2 work just before the call leaves one.
// Done in assembly so that no optimisation can drop or move it.
inline void DirtyUpperState() { __asm__ volatile("vpcmpeqd %%ymm7, %%ymm7, %%ymm7" ::: "xmm7"); }

}  // namespace

uint32_t EncodeAfterDirtyAvx(const uint8_t* key, uint32_t keyLength, uint8_t* out, const uint8_t* in,
                             uint32_t inLength) {
  DirtyUpperState();
  const uint32_t written = Abif_Encode(key, keyLength, out, in, inLength);
  // The dirty state is this call's alone: whatever runs next in the
  // benchmark starts clean.
  _mm256_zeroupper();
  return written;
}

uint32_t EncodeAfterCleanAvx(const uint8_t* key, uint32_t keyLength, uint8_t* out, const uint8_t* in,
                             uint32_t inLength) {
  DirtyUpperState();
  _mm256_zeroupper();
  return Abif_Encode(key, keyLength, out, in, inLength);
}
