# SPDX-License-Identifier: GPL-2.0-only
# Install rules and the Debian package. Honours CMAKE_INSTALL_PREFIX and
# DESTDIR:
#   DESTDIR=$PWD/root cmake --install build --prefix /usr
#   cpack --config build/CPackConfig.cmake -G DEB
include(GNUInstallDirs)

install(TARGETS tavlet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(TAVLET_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tavlet)
install(FILES README.md DESTINATION ${TAVLET_DOC_DIR})
install(FILES LICENSE DESTINATION ${TAVLET_DOC_DIR} RENAME copyright)

file(GLOB TAVLET_EXAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.sh)
install(PROGRAMS ${TAVLET_EXAMPLES} DESTINATION ${TAVLET_DOC_DIR}/examples)

# A sample configuration file, written by the built program from its
# compiled-in values (an empty TAVLETRC keeps the build machine's own
# configuration out of it). In a cross build it runs under the emulator.
set(TAVLET_SAMPLE_RC ${CMAKE_BINARY_DIR}/tavletrc)
add_custom_command(
  OUTPUT ${TAVLET_SAMPLE_RC}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/empty-rc
  COMMAND ${CMAKE_COMMAND} -E env TAVLETRC=${CMAKE_BINARY_DIR}/empty-rc
          ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:tavlet> --create-rc ${TAVLET_SAMPLE_RC}
  DEPENDS tavlet
  COMMENT "Writing the sample configuration file")
add_custom_target(tavlet_sample_rc ALL DEPENDS ${TAVLET_SAMPLE_RC})
install(FILES ${TAVLET_SAMPLE_RC} DESTINATION ${TAVLET_DOC_DIR}/examples)

if(TAVLET_DOCS)
  install(FILES ${TAVLET_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${TAVLET_COMPLETION} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions
          RENAME tavlet)
endif()

# --- Debian package -------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavlet)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(TAVLET_PACKAGE_MAINTAINER "tavlet developers <tavlet@localhost>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT ${TAVLET_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "boxes for shell scripts on a text terminal")
# CPack puts the summary first and indents these lines.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "tavlet puts a box on the terminal for a shell script and hands the user's
answer back: message and yes/no boxes, input and password lines, menus,
checklists, forms, gauges, file viewers, pickers and more. The exit status
tells which button ended the box; the answer text goes to standard error,
standard output or a chosen descriptor.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)

if(CMAKE_CROSSCOMPILING)
  # dpkg-shlibdeps would read the build machine's libraries; the program
  # links the C library and curses only (the C++ runtime is linked in).
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE armhf)
  endif()
  # The curses package follows the library found (narrow or wide build).
  set(TAVLET_CURSES_PACKAGE libncurses6)
  if(CURSES_LIBRARIES MATCHES "ncursesw")
    set(TAVLET_CURSES_PACKAGE libncursesw6)
  endif()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.34), ${TAVLET_CURSES_PACKAGE} (>= 6), libtinfo6 (>= 6)")
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

include(CPack)
