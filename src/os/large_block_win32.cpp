// Large blocks on Windows.
#include <new>

#include "os/large_block.h"

namespace os {

// Large pages need a privilege that users do not have: every block from the heap.
void* AllocateLarge(std::size_t bytes) { return ::operator new(bytes); }
void FreeLarge(void* block, std::size_t) { ::operator delete(block); }

}  // namespace os
