// Finding the first of a few units in a run of units: the record reader
// looks for the end of each text, the writer for the units a text may not
// carry. Texts are up to 254 units long and a full book holds a few
// hundred thousand units of them, so where the processor has 128-bit
// vectors the search compares eight units at a time.
#pragma once
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trellis::gad {

// The index of the first unit among `count` at `units` that is one of
// `kUnits`; `count` when there is none.
template <char16_t... kUnits>
size_t FindFirstOf(const char16_t* units, size_t count) {
  size_t i = 0;
#if defined(__SSE2__)
  constexpr size_t kLanes = 8;
  // Two bits for each of the eight units at `at` that is one of kUnits.
  auto hits = [](const char16_t* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i hit = _mm_setzero_si128();
    ((hit = _mm_or_si128(hit, _mm_cmpeq_epi16(v, _mm_set1_epi16(static_cast<short>(kUnits))))), ...);
    return static_cast<unsigned>(_mm_movemask_epi8(hit));
  };
  auto first = [](size_t at, unsigned mask) { return at + static_cast<size_t>(__builtin_ctz(mask)) / 2; };
  if (count >= kLanes) {
    for (; i + kLanes <= count; i += kLanes) {
      if (const unsigned mask = hits(units + i)) return first(i, mask);
    }
    // The last units once more, overlapping what was searched: no earlier
    // unit matched, so the first hit here is the first of all.
    if (i < count) {
      if (const unsigned mask = hits(units + count - kLanes)) return first(count - kLanes, mask);
    }
    return count;
  }
#endif
  for (; i < count; ++i) {
    if (((units[i] == kUnits) || ...)) return i;
  }
  return count;
}

}  // namespace trellis::gad
