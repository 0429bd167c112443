// The allocator for a run's large arrays, and the containers built on it.
#pragma once

#include <cstddef>
#include <vector>

namespace os {

// Room for the large arrays of a run (a folder's names, their order): a block of a
// megabyte or more is taken from the system in 2 MiB pages where it offers them, so
// that filling it costs a few page faults rather than one per 4 KiB. Smaller blocks
// come from operator new. Throws std::bad_alloc when there is no room.
void* AllocateLarge(std::size_t bytes);
void FreeLarge(void* block, std::size_t bytes);

template <class T>
struct LargeAllocator {
  using value_type = T;
  LargeAllocator() = default;
  template <class U>
  LargeAllocator(const LargeAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocateLarge(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) { FreeLarge(block, n * sizeof(T)); }
  friend bool operator==(const LargeAllocator&, const LargeAllocator&) { return true; }
  friend bool operator!=(const LargeAllocator&, const LargeAllocator&) { return false; }
};
template <class T>
using LargeVector = std::vector<T, LargeAllocator<T>>;

}  // namespace os
