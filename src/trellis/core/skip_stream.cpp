#include "trellis/core/skip_stream.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "trellis/core/skip_report.h"

namespace trellis {

namespace {

constexpr size_t kBlock = size_t{1} << 16;  // a longer entry gets a block of its own
constexpr size_t kMarkEvery = 1024;

constexpr unsigned char kRow = 1;
constexpr unsigned char kNarrow = 2;
constexpr unsigned char kPositionFollows = 4;  // else the one after the entry before
constexpr unsigned char kReasonFollows = 8;    // else that of the entry before

// The position after `position`, as the stream counts (without overflow).
uint64_t Next(int64_t position) { return static_cast<uint64_t>(position) + 1; }

// Whether every unit of `text` is below 0x100. The texts are short and
// many: eight units are looked at a time, the last eight of a text (which
// may overlap those before) without a loop over single units.
bool FitsBytes(std::u16string_view text) {
  const size_t n = text.size();
#if defined(__SSE2__)
  if (n >= 8) {
    auto load = [&](size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at)); };
    __m128i any = load(n - 8);
    for (size_t i = 0; i + 8 < n; i += 8) any = _mm_or_si128(any, load(i));
    return _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_srli_epi16(any, 8), _mm_setzero_si128())) == 0xFFFF;
  }
#endif
  char16_t any = 0;
  for (size_t i = 0; i < n; ++i) any |= text[i];
  return any < 0x100;
}

// The low bytes of the units of `text` at `out`; returns the end.
unsigned char* Narrow(std::u16string_view text, unsigned char* out) {
  const size_t n = text.size();
#if defined(__SSE2__)
  if (n >= 8) {
    // Every unit is below 0x100, so packing keeps them as they are.
    auto put = [&](size_t at) {
      const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
      _mm_storel_epi64(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(units, units));
    };
    for (size_t i = 0; i + 8 < n; i += 8) put(i);
    put(n - 8);
    return out + n;
  }
#endif
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<unsigned char>(text[i]);
  return out + n;
}

size_t VarintSize(uint32_t v) {
  size_t n = 1;
  while (v >= 0x80) {
    v >>= 7;
    ++n;
  }
  return n;
}

unsigned char* PutVarint(unsigned char* p, uint32_t v) {
  while (v >= 0x80) {
    *p++ = static_cast<unsigned char>(v | 0x80);
    v >>= 7;
  }
  *p++ = static_cast<unsigned char>(v);
  return p;
}

const unsigned char* GetVarint(const unsigned char* p, uint32_t& v) {
  v = 0;
  for (int shift = 0;; shift += 7) {
    const unsigned char b = *p++;
    v |= static_cast<uint32_t>(b & 0x7F) << shift;
    if ((b & 0x80) == 0) return p;
  }
}

void Widen(const unsigned char* bytes, size_t count, std::u16string& out) {
  out.resize(count);
  char16_t* units = out.data();
#if defined(__SSE2__)
  if (count >= 8) {
    auto put = [&](size_t at) {
      const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes + at));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(units + at), _mm_unpacklo_epi8(eight, _mm_setzero_si128()));
    };
    for (size_t i = 0; i + 8 < count; i += 8) put(i);
    put(count - 8);
    return;
  }
#endif
  for (size_t i = 0; i < count; ++i) units[i] = bytes[i];
}

void CopyUnits(const unsigned char* bytes, size_t count, std::u16string& out) {
  out.resize(count);
  if (count != 0) std::memcpy(out.data(), bytes, 2 * count);
}

}  // namespace

CSkipStream::CSkipStream() = default;
CSkipStream::~CSkipStream() = default;

void CSkipStream::Clear() {
  m_blocks.clear();
  m_used.clear();
  m_nLastSize = 0;
  m_marks.clear();
  m_nCount = 0;
  m_nPosition = 0;
  m_nReason = 0;
  m_bAtValid = false;
}

unsigned char* CSkipStream::Room(size_t bytes) {
  if (m_blocks.empty() || m_nLastSize - m_used.back() < bytes) {
    const size_t size = std::max(bytes, kBlock);
    m_blocks.push_back(std::make_unique_for_overwrite<unsigned char[]>(size));
    m_used.push_back(0);
    m_nLastSize = size;
  }
  return m_blocks.back().get() + m_used.back();
}

void CSkipStream::Add(const CSkippedView& entry) {
  // Texts beyond 32 bits of units cannot come from one row or contact.
  const auto nameUnits = static_cast<uint32_t>(std::min<size_t>(entry.name.size(), UINT32_MAX - 1));
  const auto valueUnits = static_cast<uint32_t>(std::min<size_t>(entry.value.size(), UINT32_MAX - 1));
  const std::u16string_view name = entry.name.substr(0, nameUnits);
  const std::u16string_view value = entry.value.substr(0, valueUnits);
  unsigned char flags = entry.bRow ? kRow : 0;
  if (FitsBytes(name) && FitsBytes(value)) flags |= kNarrow;
  if (m_nCount == 0 || static_cast<uint64_t>(entry.position) != Next(m_nPosition)) flags |= kPositionFollows;
  if (m_nCount == 0 || entry.reason != m_nReason) flags |= kReasonFollows;
  const size_t unitBytes = (flags & kNarrow) ? 1 : 2;
  const size_t size = 1 + ((flags & kPositionFollows) ? sizeof(int64_t) : 0) +
                      ((flags & kReasonFollows) ? sizeof(uint32_t) : 0) + VarintSize(nameUnits) +
                      VarintSize(valueUnits) + unitBytes * (size_t{nameUnits} + valueUnits);
  unsigned char* const start = Room(size);
  if (m_nCount % kMarkEvery == 0) m_marks.push_back({m_blocks.size() - 1, m_used.back(), m_nPosition, m_nReason});
  unsigned char* p = start;
  *p++ = flags;
  if (flags & kPositionFollows) {
    std::memcpy(p, &entry.position, sizeof(int64_t));
    p += sizeof(int64_t);
  }
  if (flags & kReasonFollows) {
    std::memcpy(p, &entry.reason, sizeof(uint32_t));
    p += sizeof(uint32_t);
  }
  p = PutVarint(p, nameUnits);
  p = PutVarint(p, valueUnits);
  if (flags & kNarrow) {
    Narrow(value, Narrow(name, p));
  } else {
    std::memcpy(p, name.data(), 2 * size_t{nameUnits});
    std::memcpy(p + 2 * size_t{nameUnits}, value.data(), 2 * size_t{valueUnits});
  }
  m_used.back() += size;
  m_nPosition = entry.position;
  m_nReason = entry.reason;
  ++m_nCount;
}

CSkippedView CSkipStream::Decode(CCursor& at) const {
  while (at.offset == m_used[at.block]) {
    ++at.block;
    at.offset = 0;
  }
  const unsigned char* p = m_blocks[at.block].get() + at.offset;
  const unsigned char flags = *p++;
  auto position = static_cast<int64_t>(Next(at.position));
  if (flags & kPositionFollows) {
    std::memcpy(&position, p, sizeof(int64_t));
    p += sizeof(int64_t);
  }
  uint32_t reason = at.reason;
  if (flags & kReasonFollows) {
    std::memcpy(&reason, p, sizeof(uint32_t));
    p += sizeof(uint32_t);
  }
  uint32_t nameUnits = 0, valueUnits = 0;
  p = GetVarint(p, nameUnits);
  p = GetVarint(p, valueUnits);
  // A string's data ends with a NUL, as the callers take the texts.
  if (flags & kNarrow) {
    Widen(p, nameUnits, m_name);
    Widen(p + nameUnits, valueUnits, m_value);
    p += size_t{nameUnits} + valueUnits;
  } else {
    CopyUnits(p, nameUnits, m_name);
    CopyUnits(p + 2 * size_t{nameUnits}, valueUnits, m_value);
    p += 2 * (size_t{nameUnits} + valueUnits);
  }
  at.offset = static_cast<size_t>(p - m_blocks[at.block].get());
  at.position = position;
  at.reason = reason;
  return {reason, position, (flags & kRow) != 0, m_name, m_value};
}

CSkippedView CSkipStream::At(size_t i) const {
  // A caller that reads them in turn goes on from where the call before
  // ended; any other starts at the mark before the entry.
  if (!m_bAtValid || i < m_nAtNext || i - m_nAtNext > i % kMarkEvery) {
    m_atCursor = m_marks[i / kMarkEvery];
    m_nAtNext = i - i % kMarkEvery;
    m_bAtValid = true;
  }
  for (; m_nAtNext < i; ++m_nAtNext) Decode(m_atCursor);
  ++m_nAtNext;
  return Decode(m_atCursor);
}

void CSkipStream::ForEach(const std::function<void(const CSkippedView&)>& visit) const {
  CCursor at = m_marks.empty() ? CCursor{} : m_marks.front();
  for (size_t i = 0; i < m_nCount; ++i) visit(Decode(at));
}

}  // namespace trellis
