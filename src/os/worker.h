// Work done on a thread of its own while its caller goes on with other work: a
// gallery run reads its two folders at once.
#pragma once

#include <exception>
#include <functional>
#include <memory>

namespace os {

// Starts `work` on a thread of its own; where the process may run on one processor
// alone (a second thread would only take turns with this one) or no thread can be
// started, the work is done at once, before the constructor returns. Wait (or the destructor) waits
// for it to end. Memory the work uses must outlive the Worker.
class Worker {
 public:
  explicit Worker(std::function<void()> work);
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;
  ~Worker();  // waits; what the work threw is dropped

  // Waits for the work to end, then throws what it threw, if anything.
  void Wait();

 private:
  struct Thread;  // the platform's thread, and where it starts
  void Run() noexcept;
  void Join() noexcept;

  std::function<void()> work_;
  std::exception_ptr thrown_;
  std::unique_ptr<Thread> thread_;
};

}  // namespace os
