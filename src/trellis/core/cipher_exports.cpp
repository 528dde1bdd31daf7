// cipher_exports.cpp - Abif_Encode and Abif_Decode: the caller's buffer
// encoding, Blowfish in ECB mode with little-endian block halves.
#include <cstdint>
#include <memory>

#include "trellis/core/cblowfish.h"
#include "trellis/trellis.h"

namespace {

// The encoded length is returned as 32 bits; inputs this close to 4 GiB
// would round up past it, so they are refused rather than reported wrongly.
constexpr uint32_t kMaxInput = UINT32_MAX - (trellis::CBlowfish::kBlockSize - 1);

// A key length of 0 is scheduled as an empty key (see CBlowfish::Initialize),
// so only a null key that claims bytes is unusable.
bool ArgumentsUsable(const uint8_t* key, uint32_t keyLength, const uint8_t* out,
                     const uint8_t* in) {
  return out != nullptr && in != nullptr && (key != nullptr || keyLength == 0);
}

}  // namespace

extern "C" uint32_t Abif_Encode(const uint8_t* key, uint32_t keyLength, uint8_t* out,
                                const uint8_t* in, uint32_t inLength) {
  try {
    if (inLength == 0 || inLength > kMaxInput || !ArgumentsUsable(key, keyLength, out, in)) {
      return 0;
    }
    auto cipher = std::make_unique<trellis::CBlowfish>(false);
    cipher->Initialize(key, keyLength);
    return static_cast<uint32_t>(cipher->Encode(in, out, inLength));
  } catch (...) {
    // Out of memory for the context: nothing was written.
    return 0;
  }
}

extern "C" void Abif_Decode(const uint8_t* key, uint32_t keyLength, uint8_t* out, const uint8_t* in,
                            uint32_t inLength) {
  try {
    if (inLength == 0 || !ArgumentsUsable(key, keyLength, out, in)) {
      return;
    }
    auto cipher = std::make_unique<trellis::CBlowfish>(false);
    cipher->Initialize(key, keyLength);
    cipher->Decode(in, out, inLength);
  } catch (...) {
    // Out of memory for the context: the output is left untouched.
  }
}
