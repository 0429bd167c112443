#include "failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Atomic: a run allocates on two threads at once.
std::atomic<long> counted{0};
std::atomic<long> failAt{-1};

void* Allocate(std::size_t size) {
  if (counted++ == failAt) throw std::bad_alloc();
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}

}  // namespace

namespace testing_support {

void FailAllocationAfter(long after) {
  counted = 0;
  failAt = after;
}

long AllocationsSince() { return counted; }

}  // namespace testing_support

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
// The forms that return null rather than throw (std::stable_sort's buffer is one):
// counted alike, and taken from the same heap that the deletes below give back to.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept {
  return operator new(size, nothrow);
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
