// A worker on POSIX systems: a std::thread.
#include <system_error>
#include <thread>
#include <utility>

#include "os/worker.h"

namespace os {

struct Worker::Thread {
  std::thread thread;
};

Worker::Worker(std::function<void()> work) : work_(std::move(work)) {
  thread_ = std::make_unique<Thread>();
  try {
    thread_->thread = std::thread([this] { Run(); });
  } catch (const std::system_error&) {  // no thread to be had (a limit reached)
    Run();
  }
}

Worker::~Worker() { Join(); }

void Worker::Join() noexcept {
  if (thread_ && thread_->thread.joinable()) thread_->thread.join();
}

}  // namespace os
