# One place that sets warnings for every target, and helpers to declare libraries and tests.

option(QUINTARO_WERROR "Treat compiler warnings as errors" OFF)

function(quintaro_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                           -Wimplicit-fallthrough -Wnon-virtual-dtor)
  if(QUINTARO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# quintaro_library(name SOURCES a.cpp ... DEPS lib ...)
function(quintaro_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  quintaro_warnings(${name})
endfunction()

# quintaro_test(name SOURCES a_test.cpp ... DEPS lib ...): a GoogleTest executable under CTest.
function(quintaro_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  quintaro_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# quintaro_layer(name DEPS lib ...): a library of every .cpp file in the calling folder.
function(quintaro_layer name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    quintaro_library(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  else()  # a layer whose sources are still to come: headers only
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# quintaro_test_folder(name DEPS lib ...): one test executable of every *_test.cpp in the folder.
function(quintaro_test_folder name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  if(sources)
    quintaro_test(${name} SOURCES ${sources} DEPS ${ARG_DEPS})
  endif()
endfunction()
