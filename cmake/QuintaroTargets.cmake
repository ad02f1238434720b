# SPDX-FileCopyrightText: 2026 The Quintaro developers
# SPDX-License-Identifier: MIT
# One place that sets warnings for every target, and helpers to declare libraries and tests.

option(QUINTARO_WERROR "Treat compiler warnings as errors" OFF)

function(quintaro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                           -Wimplicit-fallthrough -Wnon-virtual-dtor
                                           -Wconversion -Wsign-conversion -Wdouble-promotion
                                           -Wold-style-cast -Wsuggest-override
                                           -Woverloaded-virtual -Wnull-dereference -Wformat=2
                                           -Wcast-align)
  if(QUINTARO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Links to `headers` of the folder `source` under `root`, each under its path from src/
# (platform/terminal/terminal.h); `headers` empty: every header of the folder.
function(quintaro_link_headers root source headers)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${source})
  file(REMOVE_RECURSE ${root}/${folder})
  file(MAKE_DIRECTORY ${root}/${folder})
  if(NOT headers)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source} ${source}/*.h)
  endif()
  foreach(header IN LISTS headers)
    if(NOT EXISTS ${source}/${header})
      message(FATAL_ERROR "${source}/${header}: no such header to show")
    endif()
    file(CREATE_LINK ${source}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
endfunction()

# Where every header of the folder `folder` under src/ is found, the internal ones too: for
# the folder's own libraries, and for a test of an internal header (quintaro_internal_headers).
function(quintaro_folder_root out folder)
  set(${out} ${PROJECT_BINARY_DIR}/include/quintaro_internal/${folder} PARENT_SCOPE)
endfunction()

# Lets the test `target` include the internal headers of `folder` (platform/terminal).
function(quintaro_internal_headers target folder)
  quintaro_folder_root(root ${folder})
  target_include_directories(${target} PRIVATE ${root})
endfunction()

# quintaro_library(name SOURCES a.cpp ... [PUBLIC_HEADERS a.h ...] DEPS lib ...
#                  PRIVATE_DEPS lib ...): a static library.
# DEPS are the libraries its headers need, PRIVATE_DEPS those only its sources need. A library
# under src/ shows its folder's headers, or with PUBLIC_HEADERS only those: its sources see
# every header of the folder, its dependants only the ones it shows. One elsewhere (test and
# tool helpers) names its own.
function(quintaro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_HEADERS;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  string(FIND ${CMAKE_CURRENT_SOURCE_DIR}/ ${PROJECT_SOURCE_DIR}/src/ under_src)
  if(under_src EQUAL 0)
    set(public ${PROJECT_BINARY_DIR}/include/${name})
    quintaro_link_headers(${public} ${CMAKE_CURRENT_SOURCE_DIR} "${ARG_PUBLIC_HEADERS}")
    target_include_directories(${name} PUBLIC ${public})
    if(ARG_PUBLIC_HEADERS)
      file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
      quintaro_folder_root(internal ${folder})
      quintaro_link_headers(${internal} ${CMAKE_CURRENT_SOURCE_DIR} "")
      target_include_directories(${name} PRIVATE ${internal})
    endif()
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  quintaro_warnings(${name})
endfunction()

# quintaro_test(name SOURCES a_test.cpp ... DEPS lib ... [LABELS label ...] [SERIAL filter]):
# a GoogleTest executable under CTest. It sees the headers of the libraries it links, and the
# test helpers under tests/. LABELS name what its tests need beyond the machine (x_server,
# sound_server, browser), so that a build without them leaves them out: ctest -LE
# 'x_server|...'. SERIAL is a gtest filter of tests that run alone (RUN_SERIAL): those whose
# helper program's own waits a loaded machine would outlast.
function(quintaro_test name)
  cmake_parse_arguments(ARG "" "SERIAL" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  quintaro_warnings(${name})
  set(labels)
  set(properties)
  if(ARG_LABELS)
    set(labels LABELS "${ARG_LABELS}")
    set(properties PROPERTIES ${labels})
  endif()
  if(ARG_SERIAL)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER -${ARG_SERIAL} ${properties})
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER ${ARG_SERIAL}
                         PROPERTIES ${labels} RUN_SERIAL TRUE)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${properties})
  endif()
endfunction()
