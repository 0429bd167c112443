// A worker on POSIX systems: a POSIX thread.
#include <pthread.h>
#include <sched.h>

#include <condition_variable>
#include <mutex>
#include <utility>

#include "os/worker.h"

namespace os {

struct Worker::Thread {
  pthread_t thread{};
  bool started = false;
  bool elsewhere = false;  // started away from its creator's processor
  cpu_set_t processors{};  // where the process may run
  static void* Start(void* worker) {
    Worker* self = static_cast<Worker*>(worker);
    const Thread& thread = *self->thread_;
    // Begun away from its creator, it may go to any of them again.
    if (thread.elsewhere)
      pthread_setaffinity_np(pthread_self(), sizeof thread.processors, &thread.processors);
    self->Run();
    return nullptr;
  }
};

bool Worker::SeveralProcessors() {
  cpu_set_t processors;
  return sched_getaffinity(0, sizeof processors, &processors) != 0 || CPU_COUNT(&processors) > 1;
}

Worker::Worker(std::function<void()> work, Otherwise otherwise) : work_(std::move(work)) {
  if (SeveralProcessors() && Start()) return;
  if (otherwise == Otherwise::kInPlace) Run();
}

Worker::~Worker() { Join(); }

// A new thread is put, by default, on its creator's processor when the others look
// busy, and waits there for its turn: on two processors a run's second thread mostly
// began 1 to 5 ms late and then took turns with the first for much of the reading.
// It is started on another processor the process may use, and then let go anywhere:
// on two processors a run took 0.89 to 0.91 times as long at 100,000 pictures, about
// 0.94 at 1,000,000.
bool Worker::Start() {
  thread_ = std::make_unique<Thread>();
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) {
    thread_.reset();
    return false;
  }
  const int here = sched_getcpu();
  if (here >= 0 && sched_getaffinity(0, sizeof thread_->processors, &thread_->processors) == 0) {
    cpu_set_t elsewhere = thread_->processors;
    CPU_CLR(here, &elsewhere);
    thread_->elsewhere =
        CPU_COUNT(&elsewhere) > 0 &&
        pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere) == 0;
  }
  thread_->started = pthread_create(&thread_->thread, &attributes, &Thread::Start, this) == 0;
  pthread_attr_destroy(&attributes);
  if (!thread_->started) thread_.reset();  // no thread to be had (a limit reached)
  return thread_ != nullptr;
}

void Worker::Join() noexcept {
  if (!thread_ || !thread_->started) return;
  pthread_join(thread_->thread, nullptr);
  thread_->started = false;
}

struct Relay::Signal {
  std::mutex lock;
  std::condition_variable raised;
  bool up = false;
};

Relay::Signal* Relay::MakeSignal() { return new Signal; }

void Relay::FreeSignal(Signal* signal) { delete signal; }

void Relay::Raise(Signal* signal) {
  {
    std::lock_guard<std::mutex> hold(signal->lock);
    signal->up = true;
  }
  signal->raised.notify_one();
}

void Relay::Await(Signal* signal) {
  std::unique_lock<std::mutex> hold(signal->lock);
  signal->raised.wait(hold, [&] { return signal->up; });
  signal->up = false;
}

}  // namespace os
