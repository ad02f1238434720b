# Installing the game (binary, manual page, licence, changelog) and building a Debian package of
# it that lintian accepts.
include(GNUInstallDirs)

# A game's program goes where Debian keeps games, beside bin: /usr/games, /usr/local/games.
if(TARGET quintaro)
  install(TARGETS quintaro RUNTIME DESTINATION games)
endif()

# The manual page and the changelog go out compressed as Debian has them: gzip at its best, with
# no name or time stamp in the header, so that every build makes the same bytes.
set(compressed_docs)
foreach(doc docs/quintaro.6 packaging/changelog)
  get_filename_component(name ${doc} NAME)
  set(packed ${CMAKE_BINARY_DIR}/docs/${name}.gz)
  add_custom_command(OUTPUT ${packed}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/docs
                     COMMAND sh -c "gzip -9nc '${PROJECT_SOURCE_DIR}/${doc}' > '${packed}'"
                     DEPENDS ${PROJECT_SOURCE_DIR}/${doc} VERBATIM)
  list(APPEND compressed_docs ${packed})
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES ${CMAKE_BINARY_DIR}/docs/quintaro.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The machine-readable copyright file (the MIT licence) and the changelog, where Debian keeps them.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${CMAKE_BINARY_DIR}/docs/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME quintaro)
set(CPACK_PACKAGE_VENDOR "The Quintaro developers")
set(CPACK_PACKAGE_CONTACT "The Quintaro developers <maintainers@quintaro.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Blackjack against a casino dealer on an 80 x 25 colour text screen")
set(CPACK_PACKAGE_DESCRIPTION "A single-player blackjack game played from the keyboard, drawn
with the PC box and suit characters in 16 colours, with speaker-style tones;
in the terminal or in a window that looks like a VGA text screen.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)  # Debian ships binaries without their symbol tables
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library dependencies are read off the binary itself; the fonts the window draws with are
# recommended, since the terminal game runs without them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "console-data | console-setup-linux")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
