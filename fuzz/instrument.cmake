# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz targets need clang's libFuzzer. Every library that they call is compiled with
# its coverage instrumentation and the sanitizers, so that a fault stops the fuzzer.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(WARNING "ORBLINE_FUZZ needs clang (configure with CXX=clang++); "
                  "no fuzz targets are built")
  set(ORBLINE_FUZZ OFF)
  return()
endif()
if(NOT ORBLINE_SANITIZE)
  include(${PROJECT_SOURCE_DIR}/tools/sanitizers/sanitize.cmake)
endif()
add_compile_options(-fsanitize=fuzzer-no-link)
