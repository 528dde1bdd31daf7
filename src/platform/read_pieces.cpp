#include "platform/read_pieces.h"

#include <algorithm>
#include <atomic>

namespace platform {

namespace {
std::atomic<size_t> g_pieceLimit{0};
}  // namespace

size_t ReadPieceBytes(size_t usual) {
  const size_t limit = g_pieceLimit.load(std::memory_order_relaxed);
  const size_t bytes = limit != 0 ? std::min(usual, limit) : usual;
  return std::max<size_t>(bytes, 1);
}

void SetReadPieceLimitForTesting(size_t bytes) { g_pieceLimit.store(bytes, std::memory_order_relaxed); }

}  // namespace platform
