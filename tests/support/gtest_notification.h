// GoogleTest's Notification on a Win32 event: GoogleTest builds its own from
// std::mutex, which the win32 thread model of MinGW-w64's GCC 12 lacks. Forced
// into every cross-built source that sees GoogleTest (tests/CMakeLists.txt), so it
// names no Windows header; gtest_notification.cpp holds the code.
#pragma once

namespace testing {
namespace internal {

class Notification {
 public:
  Notification();
  ~Notification();
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify();
  void WaitForNotification();

 private:
  void* event_;  // a manual-reset event
};

}  // namespace internal
}  // namespace testing

#define GTEST_HAS_NOTIFICATION_ 1
