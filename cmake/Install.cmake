# SPDX-FileCopyrightText: 2026 The Quintaro developers
# SPDX-License-Identifier: MIT
# Installing the game: the program, its manual page, desktop entry, icon and AppStream metadata,
# its copyright file and its changelog. Everything is read from the sources or packed when it is
# installed, so `cmake --install` needs nothing built but the program.
include(GNUInstallDirs)

# The icons, quintaro-SIZE.png for each size in pixels (16, 22, 24, 32 and 48 drawn for their
# size, 64, 128, ... the card scaled), and quintaro.svg for every other size, drawn by
# tools/app_icon. Without any, the desktop entry and the metadata name no icon.
# (scripts/check-install looks for them in the same folder.)
set(QUINTARO_ICON_DIR ${PROJECT_SOURCE_DIR}/data/icons)

# The program goes into GNUInstallDirs' bin (PREFIX/bin); the Debian package passes
# -DCMAKE_INSTALL_BINDIR=games for Debian's place for games, /usr/games.
if(TARGET quintaro)
  install(TARGETS quintaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(packaging ${PROJECT_BINARY_DIR}/packaging)
set(QUINTARO_DESKTOP_ICON "")
set(QUINTARO_METAINFO_ICON "")
file(GLOB icons CONFIGURE_DEPENDS ${QUINTARO_ICON_DIR}/quintaro-[0-9]*.png)
foreach(icon IN LISTS icons)
  string(REGEX REPLACE ".*/quintaro-([0-9]+)\\.png$" "\\1" size ${icon})
  install(FILES ${icon} RENAME quintaro.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  set(QUINTARO_DESKTOP_ICON "Icon=quintaro\n")
  set(QUINTARO_METAINFO_ICON "  <icon type=\"stock\">quintaro</icon>\n")
endforeach()
if(EXISTS ${QUINTARO_ICON_DIR}/quintaro.svg)
  install(FILES ${QUINTARO_ICON_DIR}/quintaro.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# The desktop menu entry starts the game in its window; the metadata lists it in software centres.
configure_file(packaging/quintaro.desktop.in ${packaging}/quintaro.desktop @ONLY)
install(FILES ${packaging}/quintaro.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(packaging/quintaro.metainfo.xml.in ${packaging}/org.quintaro.quintaro.metainfo.xml
               @ONLY)
install(FILES ${packaging}/org.quintaro.quintaro.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog go out compressed as Debian has them: gzip at its best, with
# no name or time stamp in the header, so that every install makes the same bytes.
function(quintaro_install_gzipped source destination)
  get_filename_component(name ${source} NAME)
  set(packed ${packaging}/${name}.gz)
  install(CODE "execute_process(COMMAND gzip -9nc \"${source}\" OUTPUT_FILE \"${packed}\"
                                COMMAND_ERROR_IS_FATAL ANY)")
  install(FILES ${packed} DESTINATION ${destination})
endfunction()

configure_file(docs/quintaro.6.in ${packaging}/quintaro.6 @ONLY)
quintaro_install_gzipped(${packaging}/quintaro.6 ${CMAKE_INSTALL_MANDIR}/man6)
# The copyright file covers the game (MIT) and the console font its glyphs were baked from.
if(QUINTARO_INSTALL_DOCS)
  install(FILES debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
  quintaro_install_gzipped(${PROJECT_SOURCE_DIR}/debian/changelog ${CMAKE_INSTALL_DOCDIR})
endif()
