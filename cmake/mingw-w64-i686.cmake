# Cross-building the 32-bit Windows program with Debian's MinGW-w64 (g++-mingw-w64-i686-win32).
set(FOTOPLET_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-common.cmake)

# Tests run the programs under Wine, in a Wine prefix of the build folder's own. Wine
# runs a 32-bit program in its 32-bit loader, which runs under qemu here: through
# tests/scripts/windows/emulated.sh, which limits each try's time and notes a failed
# try (the win32 test preset runs a failed test once more).
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env WINEPREFIX=${CMAKE_BINARY_DIR}/wine
    bash ${CMAKE_CURRENT_LIST_DIR}/../tests/scripts/windows/emulated.sh
    ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
