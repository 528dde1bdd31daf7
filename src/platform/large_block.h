// Storage for large arrays of records (an import of a few hundred thousand
// rows makes lists of hundreds of megabytes). Blocks from 2 MiB up come
// straight from the kernel and go back to it when freed, their pages taken
// only as they are written; smaller blocks come from the heap as usual.
#pragma once
#include <cstddef>
#include <new>

namespace platform {

void* AllocateBlock(std::size_t bytes);  // throws std::bad_alloc
void FreeBlock(void* block, std::size_t bytes) noexcept;

template <typename T>
struct CBlockAllocator {
  using value_type = T;
  CBlockAllocator() noexcept = default;
  template <typename U>
  CBlockAllocator(const CBlockAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(AllocateBlock(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { FreeBlock(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const CBlockAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace platform
