# Read by cpack for each generator it runs: the installer is named for what it is,
# and is made only with the 64-bit program to put in it.
if(CPACK_GENERATOR STREQUAL "NSIS")
  set(CPACK_PACKAGE_FILE_NAME fotoplet-${CPACK_PACKAGE_VERSION}-setup)
  if(NOT CPACK_FOTOPLET_PROGRAM64 OR NOT EXISTS "${CPACK_FOTOPLET_PROGRAM64}")
    message(FATAL_ERROR "The installer needs the 64-bit fotoplet.exe as CPACK_FOTOPLET_PROGRAM64 "
                        "(cpack -G NSIS -D CPACK_FOTOPLET_PROGRAM64=..., see scripts/package)")
  endif()
endif()
