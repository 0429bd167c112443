// Large blocks on POSIX systems: mapped on their own, in huge pages where possible.
#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "os/large_block.h"

namespace os {
namespace {

// Blocks from this size on are mapped on their own, in huge pages where possible.
constexpr std::size_t kLargeBlock = 1 << 20;
constexpr std::size_t kHugePage = 2 << 20;

// `value` rounded up to a whole number of huge pages.
std::size_t ToHugePages(std::size_t value) { return (value + kHugePage - 1) & ~(kHugePage - 1); }

}  // namespace

void* AllocateLarge(std::size_t bytes) {
  if (bytes < kLargeBlock) return ::operator new(bytes);
  // Mapped with a huge page's room to spare, then trimmed to start on a huge page's
  // boundary, so that the kernel can back every whole 2 MiB of it with one page.
  const std::size_t size = ToHugePages(bytes);
  if (size < bytes || size > SIZE_MAX - kHugePage) throw std::bad_alloc();
  void* const mapped =
      mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t start = ToHugePages(at);  // less than a huge page past `at`
  if (start > at) munmap(mapped, start - at);
  munmap(reinterpret_cast<char*>(start) + size, kHugePage - (start - at));
  void* const block = reinterpret_cast<void*>(start);
#ifdef MADV_HUGEPAGE
  madvise(block, size, MADV_HUGEPAGE);  // a hint: without it, ordinary pages
#endif
  return block;
}

void FreeLarge(void* block, std::size_t bytes) {
  if (bytes < kLargeBlock) {
    ::operator delete(block);
  } else {
    munmap(block, ToHugePages(bytes));
  }
}

}  // namespace os
