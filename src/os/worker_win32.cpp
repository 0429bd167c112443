// A worker on Windows: a thread of the C runtime (MinGW's threads model here has no
// std::thread).
#include <process.h>
#include <windows.h>

#include <utility>

#include "os/worker.h"

namespace os {
namespace {

bool SeveralProcessors() {
  DWORD_PTR process = 0, system = 0;
  if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return true;
  return (process & (process - 1)) != 0;  // more than one bit set
}

}  // namespace

struct Worker::Thread {
  HANDLE handle = nullptr;
  static unsigned __stdcall Start(void* worker) {
    static_cast<Worker*>(worker)->Run();
    return 0;
  }
};

Worker::Worker(std::function<void()> work) : work_(std::move(work)) {
  if (!SeveralProcessors()) {
    Run();
    return;
  }
  thread_ = std::make_unique<Thread>();
  const uintptr_t handle = _beginthreadex(nullptr, 0, &Thread::Start, this, 0, nullptr);
  if (handle == 0) {  // no thread to be had
    Run();
    return;
  }
  thread_->handle = reinterpret_cast<HANDLE>(handle);
}

Worker::~Worker() { Join(); }

void Worker::Join() noexcept {
  if (!thread_ || thread_->handle == nullptr) return;
  WaitForSingleObject(thread_->handle, INFINITE);
  CloseHandle(thread_->handle);
  thread_->handle = nullptr;
}

}  // namespace os
