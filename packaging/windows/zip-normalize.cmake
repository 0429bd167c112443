# Run by cpack after it has made a package: a zip's bytes are made to depend on its
# files alone, as Debian's strip-nondeterminism does for the archives in its packages
# (entries in name order, times SOURCE_DATE_EPOCH, no owner), which CPack's zip
# writer does not.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(timestamp)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(timestamp --timestamp=$ENV{SOURCE_DATE_EPOCH})
  endif()
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND strip-nondeterminism --type zip ${timestamp} ${package}
                    COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
