// cblowfish.h - Blowfish (16 rounds, 64-bit blocks) in electronic-codebook
// mode with zero padding of the last block.
//
// Used for the caller's buffer encoding (Abif_Encode / Abif_Decode, block
// halves in little-endian order) and for the payload of the device address
// book backup file (halves in big-endian order, the byte order of the
// published algorithm). The two orders give different ciphertexts for the
// same key and data, so a buffer must be decoded with the order that encoded
// it.
#ifndef TRELLIS_CORE_CBLOWFISH_H
#define TRELLIS_CORE_CBLOWFISH_H

#include <array>
#include <cstddef>
#include <cstdint>

namespace trellis {

class CBlowfish {
 public:
  static constexpr std::size_t kBlockSize = 8;
  static constexpr std::size_t kPEntries = 18;
  static constexpr std::size_t kSEntries = std::size_t{4} * 256;
  // Key bytes beyond this many have no effect on the schedule.
  static constexpr std::size_t kMaxEffectiveKey = kPEntries * 4;
  // Blocks that Encode and Decode carry through the rounds together; the
  // blocks after the last whole group go one at a time.
  static constexpr std::size_t kBlocksInFlight = 8;

 private:
  // The tables open the object, S-boxes first, on whole cache lines: the
  // rounds then reach every S-box word and every subkey from the one
  // register that holds the context, and the others stay free for the
  // blocks in flight.
  friend struct CBlowfishRounds;
  // S0 to S3, 256 words each, as one block.
  alignas(64) std::array<std::uint32_t, kSEntries> m_S;
  std::array<std::uint32_t, kPEntries> m_P;

 public:
  // A fresh context holds the unkeyed initial tables; call Initialize
  // before encoding anything.
  explicit CBlowfish(bool bigEndian = false);
  // The tables are derived from the key: clear them before the memory goes
  // back to the heap.
  ~CBlowfish();

  CBlowfish(const CBlowfish&) = delete;
  CBlowfish& operator=(const CBlowfish&) = delete;

  // Standard key schedule. `key` must point to `len` bytes; the key is read
  // cyclically into the 18 P-array words, so bytes beyond the 72nd have no
  // effect and short keys repeat within a word.
  //
  // A key length of 0 has no byte to repeat. It is scheduled as a key with
  // nothing to XOR in, which is the same schedule as a single zero byte
  // (or any run of zero bytes): encoding still enciphers, pads and round
  // trips exactly as with any other key, and the caller never gets its
  // plaintext back where it expected ciphertext. `key` is not read then
  // and may be null.
  void Initialize(const std::uint8_t* key, std::size_t len);

  // One block, halves replaced in place.
  void EncryptBlock(std::uint32_t& L, std::uint32_t& R) const;
  void DecryptBlock(std::uint32_t& L, std::uint32_t& R) const;

  // Encodes `len` bytes from `in` to `out` block by block; a partial last
  // block is filled up with zero bytes before it is enciphered. `out` must
  // hold PaddedLength(len) bytes. `in` and `out` may be the same buffer
  // (then that buffer must hold PaddedLength(len) bytes); other overlaps
  // are not supported. Returns PaddedLength(len), 0 when len is 0.
  std::size_t Encode(const std::uint8_t* in, std::uint8_t* out, std::size_t len) const;

  // Decodes PaddedLength(len) bytes as whole blocks from `in` to `out`
  // (both must hold that many; may be the same buffer). Padding is not
  // removed: the caller knows the length it encoded.
  void Decode(const std::uint8_t* in, std::uint8_t* out, std::size_t len) const;

  // `len` rounded up to a multiple of 8; 0 when that does not fit in a
  // size_t (no buffer can be that large, so nothing is encoded then).
  static std::size_t PaddedLength(std::size_t len);

  // Byte order of the two 32-bit halves of each block in Encode/Decode:
  // true = most significant byte first (standard Blowfish), false = least
  // significant byte first. Set by the user of the context before use.
  bool m_bBigEndian;
};

}  // namespace trellis

#endif  // TRELLIS_CORE_CBLOWFISH_H
