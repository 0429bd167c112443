// Work done on a thread of its own while its caller goes on with other work: a
// gallery run reads its two folders at once, and writes its page while it makes
// the entries.
#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace os {

// Starts `work` on a thread of its own; where the process may run on one processor
// alone (a second thread would only take turns with this one) or no thread can be
// started, the work is done at once, before the constructor returns (or, asked so,
// not at all: OnThread tells). Wait (or the destructor) waits for it to end. Memory
// the work uses must outlive the Worker.
class Worker {
 public:
  // What becomes of work that no thread of its own can take.
  enum class Otherwise { kInPlace, kNotDone };

  explicit Worker(std::function<void()> work, Otherwise otherwise = Otherwise::kInPlace);
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker();  // waits; what the work threw is dropped

  // Whether the work runs on a thread of its own.
  bool OnThread() const { return thread_ != nullptr; }
  // Waits for the work to end, then throws what it threw, if anything.
  void Wait();

 private:
  struct Thread;  // the platform's thread, and where it starts
  static bool SeveralProcessors();
  bool Start();  // false when no thread could be started
  void Run() noexcept;
  void Join() noexcept;

  std::function<void()> work_;
  std::exception_ptr thrown_;
  std::unique_ptr<Thread> thread_;
};

// Hands blocks, in turn, to `take` on a thread of its own, so that the caller fills
// the next blocks while the last ones are taken; up to kWaiting blocks wait their
// turn before Hand waits. Where a Worker would work in place, `take` is called in
// place. Once `take` throws, no later block is taken, and Finish throws it. Memory
// `take` uses must outlive the Relay.
class Relay {
 public:
  static constexpr std::size_t kWaiting = 4;

  explicit Relay(std::function<void(const std::string&)> take);
  Relay(const Relay&) = delete;
  Relay& operator=(const Relay&) = delete;
  ~Relay();  // waits for the blocks handed; what they threw is dropped

  // Hands on `block`, which comes back empty with the room of a block taken.
  void Hand(std::string& block);
  // Waits for every block handed to be taken.
  void Finish();

 private:
  // The platform's: a signal that lets one Await return per Raise or more, raised
  // before the wait or during it. What a thread wrote before it raised a signal, the
  // thread it lets go sees.
  struct Signal;
  static Signal* MakeSignal();  // null when the platform has none to give (Windows)
  static void FreeSignal(Signal* signal);
  static void Raise(Signal* signal);
  static void Await(Signal* signal);
  void Take() noexcept;
  void TakeOne(const std::string& block) noexcept;
  void Wait(std::size_t handed);

  std::function<void(const std::string&)> take_;
  std::string blocks_[kWaiting];
  std::atomic<std::size_t> handed_{0};  // written by the caller
  std::atomic<std::size_t> taken_{0};   // written by the thread
  std::atomic<bool> ending_{false};
  std::exception_ptr thrown_;       // the thread's until every block handed is taken
  Signal* blockHanded_ = nullptr;   // the thread waits for it
  Signal* blockTaken_ = nullptr;    // the caller waits for it
  std::unique_ptr<Worker> thread_;  // ends first, in the destructor
};

}  // namespace os
