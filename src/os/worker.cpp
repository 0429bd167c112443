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

}  // namespace os
