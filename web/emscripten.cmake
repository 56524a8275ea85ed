# SPDX-License-Identifier: GPL-3.0-or-later
# Settings of the browser edition's build with Emscripten.

# nlohmann-json's headers come from the system, through a folder that holds nothing else:
# the rest of /usr/include (the C library) would clash with Emscripten's own headers.
set(ORBLINE_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
foreach(library nlohmann)
  if(NOT EXISTS /usr/include/${library})
    message(FATAL_ERROR "/usr/include/${library} is missing: run scripts/setup.sh")
  endif()
  file(MAKE_DIRECTORY ${ORBLINE_WEB_HEADERS}/${library})
  file(CREATE_LINK /usr/include/${library} ${ORBLINE_WEB_HEADERS}/${library}/${library}
       SYMBOLIC)
endforeach()
add_library(orbline_web_json INTERFACE)
target_include_directories(orbline_web_json SYSTEM INTERFACE ${ORBLINE_WEB_HEADERS}/nlohmann)

set(ORBLINE_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(ORBLINE_BUILD_BENCHMARKS OFF CACHE BOOL "" FORCE)
