// Calls into libtrellis.so from code built for AVX2, as a caller compiled
// with -mavx2 meets the buffer encoding. Built only for x86-64.
#ifndef TRELLIS_BENCH_CIPHER_AVX_CALLER_H
#define TRELLIS_BENCH_CIPHER_AVX_CALLER_H

#include <cstdint>

// Leaves the upper halves of the YMM registers dirty and calls Abif_Encode
// straight away, as AVX2 code does that skips vzeroupper before a call;
// cleans up after the call, so that only this call meets the dirty state.
uint32_t EncodeAfterDirtyAvx(const uint8_t* key, uint32_t keyLength, uint8_t* out, const uint8_t* in,
                             uint32_t inLength);

// The same, with the vzeroupper that a careful caller runs first.
uint32_t EncodeAfterCleanAvx(const uint8_t* key, uint32_t keyLength, uint8_t* out, const uint8_t* in,
                             uint32_t inLength);

#endif  // TRELLIS_BENCH_CIPHER_AVX_CALLER_H
