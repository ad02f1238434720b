# SPDX-FileCopyrightText: 2026 The Quintaro developers
# SPDX-License-Identifier: MIT
# Hardening where the caller asks for none: the set Debian builds its packages with (a strong
# stack protector, checked library calls, relocations bound at start and then read-only, a
# position-independent program). A build that passes its own flags (CXXFLAGS or LDFLAGS, as a
# distribution's package build does) gets nothing added, so its set stands alone and is never
# lowered or doubled. The sanitizer and fuzzer builds do their own checking.
if(QUINTARO_SANITIZE OR QUINTARO_FUZZ OR EMSCRIPTEN)
  return()
endif()
if(NOT CMAKE_CXX_FLAGS STREQUAL "" OR NOT CMAKE_EXE_LINKER_FLAGS STREQUAL "")
  message(STATUS "Hardening: the caller's flags alone")
  return()
endif()
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong
                    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
add_link_options(-Wl,-z,relro -Wl,-z,now)
message(STATUS "Hardening: stack protector, fortified calls, RELRO, immediate binding, PIE")
