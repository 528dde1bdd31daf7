// A plain Blowfish in electronic-codebook mode with zero padding, written as
// the published algorithm reads: one block at a time, sixteen rounds with a
// swap after each. Tests and the cipher fuzz target compare the library's
// buffer coder with it; it shares nothing with that coder but the initial
// tables (which the published test vectors check on their own).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "trellis/core/cblowfish_tables.h"

namespace trellis::testing {

class CReferenceBlowfish {
 public:
  // `bigEndian` as CBlowfish::m_bBigEndian. A key of length 0 XORs nothing
  // into the P-array.
  CReferenceBlowfish(const std::uint8_t* key, std::size_t length, bool bigEndian)
      : m_bigEndian(bigEndian), m_P(kBlowfishInitP), m_S(kBlowfishInitS) {
    for (std::size_t i = 0, pos = 0; i < m_P.size() && length > 0; ++i) {
      std::uint32_t word = 0;
      for (int b = 0; b < 4; ++b, pos = (pos + 1) % length) word = (word << 8) | key[pos];
      m_P[i] ^= word;
    }
    std::uint32_t L = 0, R = 0;
    for (std::size_t i = 0; i < m_P.size(); i += 2) {
      Crypt(L, R, false);
      m_P[i] = L;
      m_P[i + 1] = R;
    }
    for (std::size_t i = 0; i < m_S.size(); i += 2) {
      Crypt(L, R, false);
      m_S[i] = L;
      m_S[i + 1] = R;
    }
  }

  // The input padded with zero bytes to whole blocks, each block enciphered.
  std::vector<std::uint8_t> Encode(const std::uint8_t* in, std::size_t length) const {
    std::vector<std::uint8_t> out(in, in + length);
    out.resize((length + 7) / 8 * 8, 0);
    for (std::size_t b = 0; b < out.size(); b += 8) Block(&out[b], false);
    return out;
  }

  // `length` rounded up to whole blocks, each block deciphered.
  std::vector<std::uint8_t> Decode(const std::uint8_t* in, std::size_t length) const {
    std::vector<std::uint8_t> out(in, in + (length + 7) / 8 * 8);
    for (std::size_t b = 0; b < out.size(); b += 8) Block(&out[b], true);
    return out;
  }

 private:
  // Decryption is encryption with the subkeys in reverse order.
  void Crypt(std::uint32_t& L, std::uint32_t& R, bool decrypt) const {
    const auto subkey = [&](int i) { return m_P[static_cast<std::size_t>(decrypt ? 17 - i : i)]; };
    for (int i = 0; i < 16; ++i) {
      L ^= subkey(i);
      R ^= F(L);
      std::swap(L, R);
    }
    std::swap(L, R);
    R ^= subkey(16);
    L ^= subkey(17);
  }

  std::uint32_t F(std::uint32_t x) const {
    const std::uint32_t a = x >> 24, b = (x >> 16) & 0xFF, c = (x >> 8) & 0xFF, d = x & 0xFF;
    return ((m_S[a] + m_S[256 + b]) ^ m_S[512 + c]) + m_S[768 + d];
  }

  std::uint32_t Load(const std::uint8_t* p) const {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= std::uint32_t{p[i]} << (m_bigEndian ? 24 - 8 * i : 8 * i);
    return v;
  }

  void Store(std::uint8_t* p, std::uint32_t v) const {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (m_bigEndian ? 24 - 8 * i : 8 * i));
  }

  void Block(std::uint8_t* p, bool decrypt) const {
    std::uint32_t L = Load(p), R = Load(p + 4);
    Crypt(L, R, decrypt);
    Store(p, L);
    Store(p + 4, R);
  }

  bool m_bigEndian;
  std::array<std::uint32_t, 18> m_P;
  std::array<std::uint32_t, 4 * 256> m_S;
};

}  // namespace trellis::testing
