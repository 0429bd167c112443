// A worker on Windows: a thread of the C runtime (MinGW's threads model here has no
// std::thread), and events for a Relay's signals.
#include <process.h>
#include <windows.h>

#include <utility>

#include "os/worker.h"

namespace os {

struct Worker::Thread {
  HANDLE handle = nullptr;
  static unsigned __stdcall Start(void* worker) {
    static_cast<Worker*>(worker)->Run();
    return 0;
  }
};

bool Worker::SeveralProcessors() {
  DWORD_PTR process = 0, system = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return true;
  return (process & (process - 1)) != 0;  // more than one bit set
}

Worker::Worker(std::function<void()> work, Otherwise otherwise) : work_(std::move(work)) {
  if (SeveralProcessors() && Start()) return;
  if (otherwise == Otherwise::kInPlace) Run();
}

Worker::~Worker() { Join(); }

bool Worker::Start() {
  thread_ = std::make_unique<Thread>();
  const uintptr_t handle = _beginthreadex(nullptr, 0, &Thread::Start, this, 0, nullptr);
  if (handle == 0) {  // no thread to be had
    thread_.reset();
    return false;
  }
  thread_->handle = reinterpret_cast<HANDLE>(handle);
  return true;
}

void Worker::Join() noexcept {
  if (!thread_ || thread_->handle == nullptr) return;
  WaitForSingleObject(thread_->handle, INFINITE);
  CloseHandle(thread_->handle);
  thread_->handle = nullptr;
}

// An auto-reset event: a wait that returns lowers it.
struct Relay::Signal {
  HANDLE event;
};

Relay::Signal* Relay::MakeSignal() {
  const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  if (!event) return nullptr;
  try {
    return new Signal{event};
  } catch (...) {
    CloseHandle(event);
    throw;
  }
}

void Relay::FreeSignal(Signal* signal) {
  if (!signal) return;
  CloseHandle(signal->event);
  delete signal;
}

void Relay::Raise(Signal* signal) { SetEvent(signal->event); }

void Relay::Await(Signal* signal) { WaitForSingleObject(signal->event, INFINITE); }

}  // namespace os
