// Bounds-checked cursors over packet bytes. Numbers in packets are
// big-endian. A cursor that would step past its buffer stops and stays
// failed, so builders never write and parsers never read beyond the bytes
// they were given.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace trellis {

class CPacketWriter {
 public:
  CPacketWriter(uint8_t* buffer, size_t size) : m_p(buffer), m_size(size) {}

  bool Put8(uint8_t v) { return Put(&v, 1); }
  bool Put16(uint16_t v) {
    const uint8_t b[2] = {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
    return Put(b, 2);
  }
  bool Put(const void* bytes, size_t n) {
    uint8_t* dst = Reserve(n);
    if (dst != nullptr && n != 0) std::memcpy(dst, bytes, n);
    return dst != nullptr;
  }
  // Hands out the next n bytes (already zero in a fresh packet) for a field
  // that is filled in place; null when they do not fit.
  uint8_t* Reserve(size_t n) {
    if (!m_ok || n > m_size - m_pos) {
      m_ok = false;
      return nullptr;
    }
    uint8_t* at = m_p + m_pos;
    m_pos += n;
    return at;
  }

  bool Ok() const { return m_ok; }
  size_t Position() const { return m_pos; }

 private:
  uint8_t* m_p;
  size_t m_size;
  size_t m_pos = 0;
  bool m_ok = true;
};

class CPacketReader {
 public:
  CPacketReader(const uint8_t* data, size_t size) : m_p(data), m_size(size) {}

  bool Get8(uint8_t* v) {
    const uint8_t* b = Take(1);
    if (b == nullptr) return false;
    *v = b[0];
    return true;
  }
  bool Get16(uint16_t* v) {
    const uint8_t* b = Take(2);
    if (b == nullptr) return false;
    *v = static_cast<uint16_t>((b[0] << 8) | b[1]);
    return true;
  }
  // The next n bytes, or null when fewer are left.
  const uint8_t* Take(size_t n) {
    if (!m_ok || n > m_size - m_pos) {
      m_ok = false;
      return nullptr;
    }
    const uint8_t* at = m_p + m_pos;
    m_pos += n;
    return at;
  }

  bool Ok() const { return m_ok; }
  size_t Position() const { return m_pos; }
  size_t Remaining() const { return m_size - m_pos; }

 private:
  const uint8_t* m_p;
  size_t m_size;
  size_t m_pos = 0;
  bool m_ok = true;
};

inline uint16_t LoadBE16(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline uint32_t LoadBE32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
inline void StoreBE16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v >> 8);
  p[1] = static_cast<uint8_t>(v);
}
inline void StoreBE32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

}  // namespace trellis
