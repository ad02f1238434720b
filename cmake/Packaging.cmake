# Installing the game (binary, manual page) and building a Debian package of it.
include(GNUInstallDirs)

if(TARGET quintaro)
  install(TARGETS quintaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/docs/quintaro.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_PACKAGE_NAME quintaro)
set(CPACK_PACKAGE_VENDOR "Quintaro developers")
set(CPACK_PACKAGE_CONTACT "Quintaro developers <quintaro@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Blackjack against a casino dealer on an 80 x 25 colour text screen")
set(CPACK_PACKAGE_DESCRIPTION "A single-player blackjack game played from the keyboard, drawn \
with the PC box and suit characters in 16 colours, with speaker-style tones; in the terminal or \
in a window that looks like a VGA text screen.")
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
