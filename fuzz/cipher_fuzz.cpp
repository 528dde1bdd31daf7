// The buffer coder against the plain one-block-at-a-time cipher, on any key,
// length, byte order and buffer alignment: the bytes must be the same,
// encoding in place must equal encoding into another buffer, and decoding
// must give back the data with its zero padding. Abort on any difference.
//
// The input: one byte of settings (bit 0 big-endian halves, bit 1 through
// the exports, which use little-endian halves; bits 2 to 4 an offset of the
// input, bits 5 to 7 one of the output), one byte of key length (0 to 80),
// the key, then the data.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "testing/blowfish_reference.h"
#include "trellis/core/cblowfish.h"
#include "trellis/trellis.h"

namespace {

void Require(bool ok) {
  if (!ok) std::abort();
}

using Bytes = std::vector<uint8_t>;

// Encodes and decodes `data` with the library at the given offsets.
struct CCoded {
  Bytes encoded;
  Bytes inPlace;
  Bytes decoded;
};

CCoded Code(const uint8_t* key, size_t keyLength, bool bigEndian, bool exports, const Bytes& data, size_t inOffset,
            size_t outOffset) {
  const size_t padded = trellis::CBlowfish::PaddedLength(data.size());
  Bytes in(inOffset + data.size());
  std::copy(data.begin(), data.end(), in.begin() + static_cast<std::ptrdiff_t>(inOffset));
  Bytes out(outOffset + padded);
  Bytes inPlace(inOffset + padded, 0xEE);
  std::copy(data.begin(), data.end(), inPlace.begin() + static_cast<std::ptrdiff_t>(inOffset));
  Bytes back(inOffset + padded);
  const auto length = static_cast<uint32_t>(data.size());
  if (exports) {
    const auto k = static_cast<uint32_t>(keyLength);
    Require(Abif_Encode(key, k, out.data() + outOffset, in.data() + inOffset, length) == padded);
    Require(Abif_Encode(key, k, inPlace.data() + inOffset, inPlace.data() + inOffset, length) == padded);
    Abif_Decode(key, k, back.data() + inOffset, out.data() + outOffset, static_cast<uint32_t>(padded));
  } else {
    trellis::CBlowfish bf(bigEndian);
    bf.Initialize(key, keyLength);
    Require(bf.Encode(in.data() + inOffset, out.data() + outOffset, data.size()) == padded);
    Require(bf.Encode(inPlace.data() + inOffset, inPlace.data() + inOffset, data.size()) == padded);
    bf.Decode(out.data() + outOffset, back.data() + inOffset, padded);
  }
  const auto from = [](const Bytes& b, size_t offset) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(offset), b.end());
  };
  return {from(out, outOffset), from(inPlace, inOffset), from(back, inOffset)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const uint8_t settings = data[0];
  const bool exports = (settings & 2) != 0;
  const bool bigEndian = !exports && (settings & 1) != 0;
  const size_t inOffset = (settings >> 2) & 7;
  const size_t outOffset = (settings >> 5) & 7;
  const size_t keyLength = std::min<size_t>(data[1] % 81, size - 2);
  const uint8_t* key = data + 2;
  const Bytes plain(data + 2 + keyLength, data + size);

  const trellis::testing::CReferenceBlowfish reference(key, keyLength, bigEndian);
  const Bytes expected = reference.Encode(plain.data(), plain.size());
  const CCoded coded = Code(key, keyLength, bigEndian, exports, plain, inOffset, outOffset);
  Require(coded.encoded == expected);
  Require(coded.inPlace == expected);
  Bytes padded = plain;
  padded.resize(expected.size(), 0);
  Require(coded.decoded == padded);
  return 0;
}
