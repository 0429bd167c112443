# What both MinGW-w64 toolchain files share; FOTOPLET_MINGW_TRIPLE names the target.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${FOTOPLET_MINGW_TRIPLE})

# The "win32" thread model: the programs start no thread, and the "posix" model links
# in libwinpthread, which imports GetTickCount64 and so keeps the 32-bit program off
# Windows XP. GoogleTest makes its Notification from std::mutex, which this model
# lacks in GCC 12: it gets one made on a Win32 event instead (tests/CMakeLists.txt,
# tests/support/gtest_notification.h).
find_program(CMAKE_CXX_COMPILER NAMES ${FOTOPLET_MINGW_TRIPLE}-g++-win32 REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${FOTOPLET_MINGW_TRIPLE}-gcc-win32 REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${FOTOPLET_MINGW_TRIPLE}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${FOTOPLET_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Statically linked: the programs need no DLL beside those Windows itself has. No time
# stamp in the PE header, so that a program's bytes repeat from one build to the next.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT "-s")  # no symbols in the programs users get
