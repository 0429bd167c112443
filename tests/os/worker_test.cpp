#include "os/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace {

// The work runs beside its caller: it can wait for the caller, which it could not
// if it ran before the constructor returned.
TEST(Worker, RunsBesideItsCallerAndIsWaitedFor) {
  std::atomic<bool> callerWent{false};
  bool workSawCaller = false;
  os::Worker worker([&] {
    while (!callerWent) {
    }
    workSawCaller = true;
  });
  callerWent = true;
  worker.Wait();
  EXPECT_TRUE(workSawCaller);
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
