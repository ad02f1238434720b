# SPDX-FileCopyrightText: 2026 The Quintaro developers
# SPDX-License-Identifier: MIT
# Reads the newest entry of debian/changelog, before project(): its upstream version (without
# the Debian revision: 1.0.0 of 1.0.0-1) into QUINTARO_CHANGELOG_VERSION and its date (ISO 8601,
# from the entry's RFC 5322 trailer) into QUINTARO_CHANGELOG_DATE. A changelog whose newest entry is not shaped as dpkg reads it stops
# the configuration.
function(quintaro_read_changelog changelog)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  file(STRINGS ${changelog} head LIMIT_COUNT 1)
  if(NOT head MATCHES "^quintaro \\(([0-9]+\\.[0-9]+\\.[0-9]+)-[0-9]+\\) ")
    message(FATAL_ERROR "debian/changelog: the first line names no version-revision: ${head}")
  endif()
  set(QUINTARO_CHANGELOG_VERSION ${CMAKE_MATCH_1} PARENT_SCOPE)
  file(STRINGS ${changelog} trailers REGEX "^ -- ")
  list(GET trailers 0 trailer)
  if(NOT trailer MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "debian/changelog: the newest entry has no date: ${trailer}")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${CMAKE_MATCH_2} month)
  if(month LESS 0)
    message(FATAL_ERROR "debian/changelog: no month ${CMAKE_MATCH_2} in ${trailer}")
  endif()
  math(EXPR month "${month} + 1")
  string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
  string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
  set(QUINTARO_CHANGELOG_DATE ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

quintaro_read_changelog(${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
