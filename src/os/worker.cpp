/*
 * Runs work on a second thread and brings its exceptions back to the caller. Relay passes blocks
 * through a ring of strings: Hand fills a slot and advances handed_, Take reads it and advances
 * taken_. Each side sleeps on a signal but decides by the counts.
 */
#include "os/worker.h"

#include <utility>

namespace os {

void Worker::Run() noexcept {
  try {
    work_();
  } catch (...) {
    thrown_ = std::current_exception();
  }
}

void Worker::Wait() {
  Join();
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

Relay::Relay(std::function<void(const std::string&)> take) : take_(std::move(take)) {
  try {
    blockHanded_ = MakeSignal();
    blockTaken_ = MakeSignal();
    if (blockHanded_ && blockTaken_) {
      thread_ = std::make_unique<Worker>([this] { Take(); }, Worker::Otherwise::kNotDone);
    }
  } catch (...) {
    FreeSignal(blockHanded_);
    FreeSignal(blockTaken_);
    throw;
  }
  // From here on a null thread_ means that Hand calls take_ itself.
  if (thread_ && !thread_->OnThread()) thread_.reset();
}

Relay::~Relay() {
  if (thread_) {
    Wait(handed_.load(std::memory_order_relaxed));
    ending_.store(true, std::memory_order_release);
    Raise(blockHanded_);
    thread_.reset();
  }
  FreeSignal(blockHanded_);
  FreeSignal(blockTaken_);
}

void Relay::Hand(std::string& block) {
  const std::size_t handed = handed_.load(std::memory_order_relaxed);
  if (!thread_) {
    TakeOne(block);
    block.clear();
    return;
  }
  // The block kWaiting places before this one is taken: its room is this one's.
  if (handed >= kWaiting) Wait(handed - kWaiting + 1);
  // Counting from 0, block 5 goes into slot 1 after a wait for two taken blocks, so block 1 is
  // done with and its room goes to the caller.
  std::swap(blocks_[handed % kWaiting], block);
  block.clear();
  handed_.store(handed + 1, std::memory_order_release);
  Raise(blockHanded_);
}

void Relay::Finish() {
  if (thread_) Wait(handed_.load(std::memory_order_relaxed));
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

// Waits until `handed` blocks are taken.
void Relay::Wait(std::size_t handed) {
  while (taken_.load(std::memory_order_acquire) < handed) Await(blockTaken_);
}

void Relay::TakeOne(const std::string& block) noexcept {
  // A block skipped here still counts as taken in Take, so Wait does not hang after a throw.
  if (thrown_) return;
  try {
    take_(block);
  } catch (...) {
    thrown_ = std::current_exception();
  }
}

// The thread's loop: each block handed is taken in turn, until the Relay ends.
void Relay::Take() noexcept {
  for (std::size_t taken = 0;; ++taken) {
    while (handed_.load(std::memory_order_acquire) == taken) {
      if (ending_.load(std::memory_order_acquire)) return;
      Await(blockHanded_);
    }
    TakeOne(blocks_[taken % kWaiting]);
    // Only after TakeOne: once the count moves, the caller may refill the slot or read thrown_.
    taken_.store(taken + 1, std::memory_order_release);
    Raise(blockTaken_);
  }
}

}  // namespace os
