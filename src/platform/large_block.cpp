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
  // No huge-page advice: the kernel then compacts memory to find huge pages
  // while the block is filled, which stalled large imports for up to a
  // second, now and then. Pages of the block are taken as they are first
  // written, so room taken for records that never come costs nothing.
  void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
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
