// cblowfish.cpp - Blowfish key schedule, block cipher and ECB buffer coding.
//
// The rounds are written once, for a group of N blocks whose halves sit in
// two small arrays; the key schedule and the single-block calls use it with
// N = 1, the buffer coder with N = kBlocksInFlight. This file is compiled
// without the auto-vectoriser (see CMakeLists.txt): the S-box lookups are
// gathers, which the vector units do slower than the integer ones, and SSE
// code here would also pay for a caller's dirty AVX state.
#include "trellis/core/cblowfish.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "trellis/core/cblowfish_tables.h"

namespace trellis {
namespace {

// Clears memory that held key-derived tables in a way the optimiser may not
// drop as a dead store.
void Wipe(void* p, std::size_t n) {
  volatile unsigned char* v = static_cast<volatile unsigned char*>(p);
  while (n-- > 0) {
    *v++ = 0;
  }
}

// One half of a block, in the byte order the context was told to use.
// Compilers turn both forms into a single load or store (with a byte swap
// where the order is not the machine's).
template <bool kBigEndian>
inline std::uint32_t LoadHalf(const std::uint8_t* p) {
  if constexpr (kBigEndian) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
  } else {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
  }
}

template <bool kBigEndian>
inline void StoreHalf(std::uint8_t* p, std::uint32_t v) {
  if constexpr (kBigEndian) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
  } else {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
  }
}

[[gnu::always_inline]] inline std::uint32_t F(const std::uint32_t* s0, std::uint32_t x) {
  const std::uint32_t* s1 = s0 + 256;
  const std::uint32_t* s2 = s0 + 512;
  const std::uint32_t* s3 = s0 + 768;
  return ((s0[x >> 24] + s1[(x >> 16) & 0xFF]) ^ s2[(x >> 8) & 0xFF]) + s3[x & 0xFF];
}

}  // namespace

// The rounds and the buffer loops, which read the context's tables.
struct CBlowfishRounds {
  static constexpr std::size_t kPEntries = CBlowfish::kPEntries;
  static constexpr std::size_t kBlockSize = CBlowfish::kBlockSize;
  static constexpr std::size_t kBlocksInFlight = CBlowfish::kBlocksInFlight;

  // The 16 rounds on N blocks side by side, two rounds per pass so the halves
  // swap back and forth without moves; the final swap of the 16th round is
  // folded into the output whitening. Each subkey is XORed into a half before
  // the F value of the other half arrives, so only one XOR waits on the S-box
  // loads. Decryption is the same with the subkeys in reverse order.
  //
  // Everything here is inlined into its caller: the halves must stay in
  // registers, which they cannot while another function holds them by
  // reference.
  template <bool kDecrypt, std::size_t N, std::size_t... k>
  [[gnu::always_inline]] static void Rounds(const CBlowfish& bf, std::uint32_t (&l)[N], std::uint32_t (&r)[N],
                                            std::index_sequence<k...>) {
    const auto subkey = [P = bf.m_P.data()](std::size_t i) { return P[kDecrypt ? kPEntries - 1 - i : i]; };
    ((l[k] ^= subkey(0)), ...);
#pragma GCC unroll 8
    for (std::size_t i = 0; i < 16; i += 2) {
      const std::uint32_t p1 = subkey(i + 1);
      const std::uint32_t p2 = subkey(i + 2);
      ((r[k] = (r[k] ^ p1) ^ F(bf.m_S.data(), l[k])), ...);
      ((l[k] = (l[k] ^ p2) ^ F(bf.m_S.data(), r[k])), ...);
    }
    const std::uint32_t last = subkey(17);
    ((std::swap(l[k], r[k]), l[k] ^= last), ...);
  }

  template <bool kDecrypt, std::size_t N>
  [[gnu::always_inline]] static void Rounds(const CBlowfish& bf, std::uint32_t (&l)[N], std::uint32_t (&r)[N]) {
    Rounds<kDecrypt, N>(bf, l, r, std::make_index_sequence<N>{});
  }

  // N consecutive blocks from `in` to `out`. The whole group is loaded before
  // any of it is stored, which keeps in-place coding correct.
  template <bool kDecrypt, bool kBigEndian, std::size_t N, std::size_t... k>
  [[gnu::always_inline]] static void CryptGroup(const CBlowfish& bf, const std::uint8_t* in, std::uint8_t* out,
                                                std::index_sequence<k...> lanes) {
    std::uint32_t l[N] = {LoadHalf<kBigEndian>(in + k * kBlockSize)...};
    std::uint32_t r[N] = {LoadHalf<kBigEndian>(in + k * kBlockSize + 4)...};
    Rounds<kDecrypt, N>(bf, l, r, lanes);
    (StoreHalf<kBigEndian>(out + k * kBlockSize, l[k]), ...);
    (StoreHalf<kBigEndian>(out + k * kBlockSize + 4, r[k]), ...);
  }

  template <bool kDecrypt, bool kBigEndian, std::size_t N>
  [[gnu::always_inline]] static void CryptGroup(const CBlowfish& bf, const std::uint8_t* in, std::uint8_t* out) {
    CryptGroup<kDecrypt, kBigEndian, N>(bf, in, out, std::make_index_sequence<N>{});
  }

  // ECB blocks are independent, so kBlocksInFlight of them go through the
  // rounds together: the processor overlaps their S-box lookups instead of
  // waiting on one block's chain of rounds. The few blocks after the last
  // whole group go one at a time.
  template <bool kDecrypt, bool kBigEndian>
  static void CryptWholeBlocks(const CBlowfish& bf, const std::uint8_t* in, std::uint8_t* out, std::size_t blocks) {
    constexpr std::size_t kGroup = kBlocksInFlight;
    std::size_t b = 0;
    for (; b + kGroup <= blocks; b += kGroup) {
      CryptGroup<kDecrypt, kBigEndian, kGroup>(bf, in + b * kBlockSize, out + b * kBlockSize);
    }
    for (; b < blocks; ++b) {
      CryptGroup<kDecrypt, kBigEndian, 1>(bf, in + b * kBlockSize, out + b * kBlockSize);
    }
  }

  template <bool kBigEndian>
  static void EncodeAs(const CBlowfish& bf, const std::uint8_t* in, std::uint8_t* out, std::size_t len) {
    const std::size_t whole = len - len % kBlockSize;
    CryptWholeBlocks<false, kBigEndian>(bf, in, out, whole / kBlockSize);
    if (whole < len) {
      // The partial last block is built in a local copy, which reads no
      // byte past the input and works the same in place: the output gets
      // the whole enciphered block, zero padding included.
      std::uint8_t block[kBlockSize] = {};
      std::memcpy(block, in + whole, len - whole);
      CryptGroup<false, kBigEndian, 1>(bf, block, out + whole);
      Wipe(block, sizeof(block));
    }
  }
};

CBlowfish::CBlowfish(bool bigEndian) : m_S(kBlowfishInitS), m_P(kBlowfishInitP), m_bBigEndian(bigEndian) {}

CBlowfish::~CBlowfish() {
  Wipe(m_P.data(), sizeof(m_P));
  Wipe(m_S.data(), sizeof(m_S));
}

void CBlowfish::Initialize(const std::uint8_t* key, std::size_t len) {
  m_P = kBlowfishInitP;
  m_S = kBlowfishInitS;

  // An empty key leaves the P-array as it is: XOR with nothing, the same
  // as XOR with zero bytes (see the header).
  if (len > 0) {
    std::size_t pos = 0;
    for (std::uint32_t& p : m_P) {
      std::uint32_t word = 0;
      for (int k = 0; k < 4; ++k) {
        word = (word << 8) | key[pos];
        if (++pos == len) {
          pos = 0;
        }
      }
      p ^= word;
    }
  }

  // 521 encryptions, each waiting on the one before: nothing here can run
  // side by side, so the chain is kept as short as the rounds allow.
  std::uint32_t L = 0;
  std::uint32_t R = 0;
  for (std::size_t i = 0; i < kPEntries; i += 2) {
    EncryptBlock(L, R);
    m_P[i] = L;
    m_P[i + 1] = R;
  }
  for (std::size_t i = 0; i < kSEntries; i += 2) {
    EncryptBlock(L, R);
    m_S[i] = L;
    m_S[i + 1] = R;
  }
}

void CBlowfish::EncryptBlock(std::uint32_t& L, std::uint32_t& R) const {
  std::uint32_t l[1] = {L};
  std::uint32_t r[1] = {R};
  CBlowfishRounds::Rounds<false>(*this, l, r);
  L = l[0];
  R = r[0];
}

void CBlowfish::DecryptBlock(std::uint32_t& L, std::uint32_t& R) const {
  std::uint32_t l[1] = {L};
  std::uint32_t r[1] = {R};
  CBlowfishRounds::Rounds<true>(*this, l, r);
  L = l[0];
  R = r[0];
}

std::size_t CBlowfish::PaddedLength(std::size_t len) {
  if (len > SIZE_MAX - (kBlockSize - 1)) {
    return 0;
  }
  return (len + kBlockSize - 1) & ~(kBlockSize - 1);
}

std::size_t CBlowfish::Encode(const std::uint8_t* in, std::uint8_t* out, std::size_t len) const {
  const std::size_t padded = PaddedLength(len);
  if (padded == 0) {
    return 0;
  }
  if (m_bBigEndian) {
    CBlowfishRounds::EncodeAs<true>(*this, in, out, len);
  } else {
    CBlowfishRounds::EncodeAs<false>(*this, in, out, len);
  }
  return padded;
}

void CBlowfish::Decode(const std::uint8_t* in, std::uint8_t* out, std::size_t len) const {
  const std::size_t blocks = PaddedLength(len) / kBlockSize;
  if (blocks == 0) {
    return;
  }
  if (m_bBigEndian) {
    CBlowfishRounds::CryptWholeBlocks<true, true>(*this, in, out, blocks);
  } else {
    CBlowfishRounds::CryptWholeBlocks<true, false>(*this, in, out, blocks);
  }
}

}  // namespace trellis
