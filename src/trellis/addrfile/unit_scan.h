// Finding the first of a few units in a run of units: the record reader
// looks for the end of each text, the writer for the units a text may not
// carry. Texts are up to 254 units long and a full book holds a few
// hundred thousand units of them, so where the processor has 128-bit
// vectors the search compares eight units at a time, and the reader's
// search copies the units it has looked at on the way.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trellis::gad {

#if defined(__SSE2__)
namespace detail {

constexpr size_t kLanes = 8;

// Two bits for each of the eight units of `v` that is one of kUnits.
template <char16_t... kUnits>
inline __m128i Matches(__m128i v) {
  __m128i hit = _mm_setzero_si128();
  ((hit = _mm_or_si128(hit, _mm_cmpeq_epi16(v, _mm_set1_epi16(static_cast<short>(kUnits))))), ...);
  return hit;
}
template <char16_t... kUnits>
inline unsigned MatchMask(__m128i v) {
  return static_cast<unsigned>(_mm_movemask_epi8(Matches<kUnits...>(v)));
}
inline __m128i Load(const char16_t* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); }
inline void Store(unsigned char* at, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v); }
inline size_t First(size_t at, unsigned mask) { return at + static_cast<size_t>(__builtin_ctz(mask)) / 2; }

}  // namespace detail
#endif

// The index of the first unit among `count` at `units` that is one of
// `kUnits`; `count` when there is none.
template <char16_t... kUnits>
size_t FindFirstOf(const char16_t* units, size_t count) {
  size_t i = 0;
#if defined(__SSE2__)
  using detail::kLanes;
  if (count >= kLanes) {
    for (; i + kLanes <= count; i += kLanes) {
      if (const unsigned mask = detail::MatchMask<kUnits...>(detail::Load(units + i))) return detail::First(i, mask);
    }
    // The last units once more, overlapping what was searched: no earlier
    // unit matched, so the first hit here is the first of all.
    if (i < count) {
      if (const unsigned mask = detail::MatchMask<kUnits...>(detail::Load(units + count - kLanes))) {
        return detail::First(count - kLanes, mask);
      }
    }
    return count;
  }
#endif
  for (; i < count; ++i) {
    if (((units[i] == kUnits) || ...)) return i;
  }
  return count;
}

// FindFirstOf that also copies the units before the one it finds to `out`
// (as bytes in host order, any alignment), in the same pass over them.
// Units of `out` from the returned index up to `count` may be written too,
// with units that follow in `units`; nothing at or beyond `count` is.
template <char16_t... kUnits>
size_t CopyUpToFirstOf(const char16_t* units, size_t count, unsigned char* out) {
#if defined(__SSE2__)
  using detail::kLanes;
  if (count >= kLanes) {
    size_t i = 0;
    // Four vectors a step, with one test for all of them: the texts are
    // mostly longer than eight units.
    constexpr size_t kStep = 4 * kLanes;
    for (; i + kStep <= count; i += kStep) {
      const __m128i v0 = detail::Load(units + i);
      const __m128i v1 = detail::Load(units + i + kLanes);
      const __m128i v2 = detail::Load(units + i + 2 * kLanes);
      const __m128i v3 = detail::Load(units + i + 3 * kLanes);
      detail::Store(out + 2 * i, v0);
      detail::Store(out + 2 * (i + kLanes), v1);
      detail::Store(out + 2 * (i + 2 * kLanes), v2);
      detail::Store(out + 2 * (i + 3 * kLanes), v3);
      // One bit per unit: the matches of two vectors packed into one.
      const auto low = static_cast<uint32_t>(static_cast<uint16_t>(
          _mm_movemask_epi8(_mm_packs_epi16(detail::Matches<kUnits...>(v0), detail::Matches<kUnits...>(v1)))));
      const auto high = static_cast<uint32_t>(static_cast<uint16_t>(
          _mm_movemask_epi8(_mm_packs_epi16(detail::Matches<kUnits...>(v2), detail::Matches<kUnits...>(v3)))));
      if (const uint32_t mask = low | (high << 16)) return i + static_cast<size_t>(__builtin_ctz(mask));
    }
    for (; i + kLanes <= count; i += kLanes) {
      const __m128i v = detail::Load(units + i);
      detail::Store(out + 2 * i, v);
      if (const unsigned mask = detail::MatchMask<kUnits...>(v)) return detail::First(i, mask);
    }
    // The last units once more, overlapping what was copied and searched.
    if (i < count) {
      const __m128i v = detail::Load(units + count - kLanes);
      detail::Store(out + 2 * (count - kLanes), v);
      if (const unsigned mask = detail::MatchMask<kUnits...>(v)) return detail::First(count - kLanes, mask);
    }
    return count;
  }
#endif
  const size_t length = FindFirstOf<kUnits...>(units, count);
  std::memcpy(out, units, 2 * length);
  return length;
}

}  // namespace trellis::gad
