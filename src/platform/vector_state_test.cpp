#include "platform/vector_state.h"

#include <gtest/gtest.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>

#include <cstdint>

namespace {

// XGETBV with ECX = 1 reads which register states hold anything (XINUSE);
// bit 2 stands for the upper halves of the YMM registers.
constexpr std::uint64_t kUpperYmmInUse = 1u << 2;

bool CanReadStateInUse() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d)) return false;
  return (a & (1u << 2)) != 0 && __builtin_cpu_supports("avx");
}

std::uint64_t StateInUse() {
  unsigned lo = 0, hi = 0;
  __asm__ volatile("xgetbv" : "=a"(lo), "=d"(hi) : "c"(1));
  return (std::uint64_t{hi} << 32) | lo;
}

TEST(VectorState, ClearsTheUpperHalvesACallerLeftInUse) {
  if (!CanReadStateInUse()) GTEST_SKIP() << "the processor does not report its AVX state in use";
  // What code built for AVX leaves behind when it calls without vzeroupper.
  __asm__ volatile("vpcmpeqd %%ymm7, %%ymm7, %%ymm7" ::: "xmm7");
  const std::uint64_t before = StateInUse();
  platform::ClearUpperVectorState();
  const std::uint64_t after = StateInUse();
  EXPECT_NE(before & kUpperYmmInUse, 0u);
  EXPECT_EQ(after & kUpperYmmInUse, 0u);
}

}  // namespace
#endif
