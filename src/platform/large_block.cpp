#include "platform/large_block.h"

#include <sys/mman.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr std::size_t kLargeBlock = std::size_t{2} << 20;

}  // namespace

void* AllocateBlock(std::size_t bytes) {
  if (bytes < kLargeBlock) {
    return ::operator new(bytes == 0 ? 1 : bytes);
  }
  void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  // Only advice: without transparent huge pages the block works as well.
  ::madvise(p, bytes, MADV_HUGEPAGE);
  return p;
}

void FreeBlock(void* block, std::size_t bytes) noexcept {
  if (block == nullptr) return;
  if (bytes < kLargeBlock) {
    ::operator delete(block);
  } else {
    ::munmap(block, bytes);
  }
}

}  // namespace platform
