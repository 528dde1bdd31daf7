// Storage for large arrays of records (an import of a few hundred thousand
// rows makes lists of hundreds of megabytes). Blocks from 2 MiB up come
// straight from the kernel and go back to it when freed, their pages taken
// only as they are written; smaller blocks come from the heap as usual.
#pragma once
#include <cstddef>
#include <new>
#include <utility>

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
  // An element made without a value is left as the block has it (default
  // initialized, not cleared), so that a reader that writes every byte of
  // a record in place does not clear it first.
  template <typename U>
  void construct(U* p) noexcept(noexcept(U())) {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <typename U>
  bool operator==(const CBlockAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace platform
