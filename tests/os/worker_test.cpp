#include "os/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

// The work is done, beside the caller or (on one processor) before it goes on, by
// the time Wait returns.
TEST(Worker, TheWorkIsDoneWhenWaitReturns) {
  std::atomic<long long> sum{0};
  os::Worker worker([&] {
    for (long long i = 1; i <= 100000; ++i) sum += i;
  });
  worker.Wait();
  EXPECT_EQ(sum, 5000050000LL);
}

TEST(Worker, WaitThrowsWhatTheWorkThrew) {
  os::Worker worker([] { throw std::runtime_error("work failed"); });
  EXPECT_THROW(worker.Wait(), std::runtime_error);
  EXPECT_NO_THROW(worker.Wait());  // told once
}

// A caller that throws before it waits still has the work ended before what it
// uses is gone.
TEST(Worker, TheDestructorWaitsForTheWork) {
  std::atomic<int> steps{0};
  try {
    os::Worker worker([&] {
      for (int i = 0; i < 1000000; ++i) ++steps;
    });
    throw std::runtime_error("caller failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(steps, 1000000);
}

}  // namespace
