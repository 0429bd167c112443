// Allocations that can be made to fail: the test program replaces operator new, so
// that a test can see what the program does when any one of its allocations fails.
#pragma once

namespace testing_support {

// Counts allocations from now on; the one `after` allocations on (0: the next)
// throws std::bad_alloc, once. A negative `after` fails none.
void FailAllocationAfter(long after);
// The allocations made since FailAllocationAfter was last called.
long AllocationsSince();

}  // namespace testing_support
