#include "platform/large_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace platform {
namespace {

TEST(CBlockAllocator, SmallAndLargeBlocksHoldTheirBytes) {
  for (std::size_t bytes : {std::size_t{1}, std::size_t{4096}, std::size_t{2} << 20, std::size_t{9} << 20}) {
    auto* p = static_cast<unsigned char*>(AllocateBlock(bytes));
    std::memset(p, 0xA5, bytes);
    EXPECT_EQ(p[bytes - 1], 0xA5);
    FreeBlock(p, bytes);
  }
}

TEST(CBlockAllocator, VectorGrowsAcrossTheLargeBlockThreshold) {
  std::vector<int, CBlockAllocator<int>> v;
  for (int i = 0; i < 1 << 20; ++i) v.push_back(i);  // 4 MiB: moves into a large block
  for (int i = 0; i < 1 << 20; i += 4099) ASSERT_EQ(v[static_cast<std::size_t>(i)], i);
}

}  // namespace
}  // namespace platform
