// The processor's wide vector registers as a caller hands them over. Code
// built for AVX may call the library with the upper halves of the YMM
// registers still holding values; processors then run the legacy SSE
// instructions that follow several times slower, until that state is
// cleared. Work that runs long enough to matter clears it first.
#pragma once

namespace platform {

// Zeroes the upper halves of the YMM registers (vzeroupper) on processors
// with AVX, and does nothing elsewhere. Nothing a caller may rely on is lost:
// the calling convention keeps no vector register across a call, and the
// lower 128 bits stay as they are.
void ClearUpperVectorState() noexcept;

}  // namespace platform
