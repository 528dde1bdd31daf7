// The arithmetic behind the progress dialog's two texts: the percentage done
// and the estimated seconds left, from the range, the position and the time
// since the job set its range.
#pragma once
#include <cstdint>
#include <optional>

namespace trellis {

// (pos - low) * 100 / (high - low), integer division; 0 for an empty range.
int ProgressPercent(int low, int high, int pos);

// ((high - pos) * elapsed / (pos - low) + 999) / 1000: the time the steps
// left take at the pace so far, rounded up to whole seconds. None before the
// first step is done.
std::optional<int64_t> RemainingSeconds(int low, int high, int pos, uint64_t elapsedMs);

}  // namespace trellis
