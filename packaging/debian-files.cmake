# Run by CPack on the staged Debian package before it is packed: adds the files
# Debian expects in every package (copyright, change log) and compresses the
# manual pages, as Debian's policy asks.
set(root ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
set(doc ${root}/${CPACK_FOTOPLET_DOC_DIR})

# Debian asks for the years in the notice: those up to this version's release.
file(READ ${CPACK_FOTOPLET_LICENSE} licence)
string(SUBSTRING "${CPACK_FOTOPLET_RELEASE_DATE}" 0 4 year)
file(WRITE ${doc}/copyright
     "Fotoplet\n${CPACK_DEBIAN_PACKAGE_HOMEPAGE}\n\n"
     "Copyright ${year} ${CPACK_PACKAGE_VENDOR}\n"
     "Licence: MIT (Expat), whose text follows.\n\n${licence}")

# A native package's change log: one entry, for this version, on its release day.
execute_process(COMMAND date -u -R -d "${CPACK_FOTOPLET_RELEASE_DATE}"
                OUTPUT_VARIABLE released OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${doc}/changelog
     "fotoplet (${CPACK_PACKAGE_VERSION}) unstable; urgency=medium\n\n"
     "  * Fotoplet ${CPACK_PACKAGE_VERSION}: see /usr/share/doc/fotoplet/README.md.\n\n"
     " -- ${CPACK_PACKAGE_CONTACT}  ${released}\n")

# Strip as Debian's packaging tools do: no compiler notes either.
execute_process(COMMAND strip --remove-section=.comment --remove-section=.note
                        ${root}/bin/fotoplet COMMAND_ERROR_IS_FATAL ANY)

# -n: no name or time stamp in the archive, so that the package's bytes repeat.
execute_process(COMMAND gzip -9nf changelog WORKING_DIRECTORY ${doc} COMMAND_ERROR_IS_FATAL ANY)
foreach(section man1 cs/man1)  # the English and the Czech manual page
  execute_process(COMMAND gzip -9nf fotoplet.1
                  WORKING_DIRECTORY ${root}/${CPACK_FOTOPLET_MAN_DIR}/${section}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
