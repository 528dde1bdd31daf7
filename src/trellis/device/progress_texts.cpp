#include "trellis/device/progress_texts.h"

namespace trellis {

int ProgressPercent(int low, int high, int pos) {
  if (high == low) return 0;
  return static_cast<int>((static_cast<int64_t>(pos) - low) * 100 / (static_cast<int64_t>(high) - low));
}

std::optional<int64_t> RemainingSeconds(int low, int high, int pos, uint64_t elapsedMs) {
  const int64_t done = static_cast<int64_t>(pos) - low;
  if (done < 1) return std::nullopt;
  const int64_t left = static_cast<int64_t>(high) - pos;
  return (left * static_cast<int64_t>(elapsedMs) / done + 999) / 1000;
}

}  // namespace trellis
