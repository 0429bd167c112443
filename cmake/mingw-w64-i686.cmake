# Cross-building the 32-bit Windows program with Debian's MinGW-w64 (g++-mingw-w64-i686).
set(FOTOPLET_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)
