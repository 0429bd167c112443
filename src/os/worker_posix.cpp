// A worker on POSIX systems: a std::thread.
#include <sched.h>

#include <system_error>
#include <thread>
#include <utility>

#include "os/worker.h"

namespace os {
namespace {

bool SeveralProcessors() {
  cpu_set_t processors;
  return sched_getaffinity(0, sizeof processors, &processors) != 0 || CPU_COUNT(&processors) > 1;
}

}  // namespace

struct Worker::Thread {
  std::thread thread;
};

Worker::Worker(std::function<void()> work) : work_(std::move(work)) {
  if (!SeveralProcessors()) {
    Run();
    return;
  }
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
