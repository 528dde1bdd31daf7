// Buffer encoding exports: Blowfish in ECB mode with little-endian block
// halves, a fresh context and key schedule per call. Callers built for AVX
// may arrive with the upper vector state dirty; it is cleared first, so
// that no SSE instruction on the way (the table copies, the heap) runs at
// the slow pace that state imposes.
#include <cstdint>
#include <memory>

#include "platform/vector_state.h"
#include "trellis/core/cblowfish.h"
#include "trellis/core/export_guard.h"
#include "trellis/trellis.h"

namespace {

// The encoded length is returned in 32 bits; inputs this close to 4 GiB
// would round up past it, so they are refused rather than reported wrongly.
constexpr uint32_t kMaxEncodeInput = UINT32_MAX - (trellis::CBlowfish::kBlockSize - 1);

// A key length of 0 is scheduled as an empty key (see CBlowfish::Initialize),
// so only a null key that claims bytes is unusable.
bool ArgumentsUsable(const uint8_t* key, uint32_t keyLength, const uint8_t* out, const uint8_t* in) {
  return out != nullptr && in != nullptr && (key != nullptr || keyLength == 0);
}

}  // namespace

// Returns the padded length written to `out`; 0 for an empty input and for
// anything refused (unusable pointers, no memory for the context), in which
// case nothing was written.
extern "C" TRELLIS_API uint32_t Abif_Encode(const uint8_t* key, uint32_t keyLength, uint8_t* out, const uint8_t* in,
                                            uint32_t inLength) {
  return trellis::GuardedCall(
      [&]() -> uint32_t {
        if (inLength == 0 || inLength > kMaxEncodeInput || !ArgumentsUsable(key, keyLength, out, in)) {
          return 0;
        }
        platform::ClearUpperVectorState();
        auto cipher = std::make_unique<trellis::CBlowfish>(false);
        cipher->Initialize(key, keyLength);
        return static_cast<uint32_t>(cipher->Encode(in, out, inLength));
      },
      0, 0);
}

// Nothing to report: refused arguments or no memory leave `out` untouched.
extern "C" TRELLIS_API void Abif_Decode(const uint8_t* key, uint32_t keyLength, uint8_t* out, const uint8_t* in,
                                        uint32_t inLength) {
  trellis::GuardedCall([&]() -> uint32_t {
    if (inLength == 0 || !ArgumentsUsable(key, keyLength, out, in)) {
      return 0;
    }
    platform::ClearUpperVectorState();
    auto cipher = std::make_unique<trellis::CBlowfish>(false);
    cipher->Initialize(key, keyLength);
    cipher->Decode(in, out, inLength);
    return 0;
  });
}
