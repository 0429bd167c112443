#include "os/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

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

// Blocks are taken whole and in the order handed, more of them than wait their turn
// at once; each comes back empty, and Finish returns once the last is taken.
TEST(Relay, TakesEveryBlockInTurn) {
  std::vector<std::string> taken;
  os::Relay relay([&](const std::string& block) { taken.push_back(block); });
  std::vector<std::string> handed;
  for (int i = 0; i < 100; ++i) {
    std::string block(static_cast<std::size_t>(1000 + i), static_cast<char>('a' + i % 26));
    handed.push_back(block);
    relay.Hand(block);
    EXPECT_TRUE(block.empty());
  }
  relay.Finish();
  EXPECT_EQ(taken, handed);
}

// What the taking threw comes out of Finish, once; no block after it is taken.
TEST(Relay, FinishThrowsWhatTheTakingThrew) {
  std::vector<std::string> taken;
  os::Relay relay([&](const std::string& block) {
    if (block == "bad") throw std::runtime_error("cannot write");
    taken.push_back(block);
  });
  for (const char* text : {"one", "bad", "three", "four", "five", "six"}) {
    std::string block = text;
    relay.Hand(block);
  }
  EXPECT_THROW(relay.Finish(), std::runtime_error);
  EXPECT_NO_THROW(relay.Finish());
  EXPECT_EQ(taken, std::vector<std::string>{"one"});
}

// A caller that throws before it finishes still has every block taken before what
// the taking uses is gone.
TEST(Relay, TheDestructorWaitsForTheBlocks) {
  std::atomic<int> bytes{0};
  try {
    os::Relay relay([&](const std::string& block) {
      for (char c : block) bytes += c == 'x';
    });
    for (int i = 0; i < 10; ++i) {
      std::string block(100000, 'x');
      relay.Hand(block);
    }
    throw std::runtime_error("caller failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(bytes, 1000000);
}

}  // namespace
