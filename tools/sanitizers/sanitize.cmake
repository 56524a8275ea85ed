# SPDX-License-Identifier: GPL-3.0-or-later
# AddressSanitizer and UndefinedBehaviorSanitizer for every target, with the check of
# float-to-integer conversions out of range that GCC's "undefined" leaves out; the first
# report ends the process with a non-zero exit code, so that any report fails its test.
set(ORBLINE_SANITIZER_FLAGS
    -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
add_compile_options(${ORBLINE_SANITIZER_FLAGS})
add_link_options(${ORBLINE_SANITIZER_FLAGS})

# CTest reads this file from the top of the build tree before it runs the tests: every
# test gets the leak suppressions of the system libraries and a stack for each report.
file(WRITE ${CMAKE_BINARY_DIR}/CTestCustom.cmake
     "set(ENV{LSAN_OPTIONS} \"suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp\")\n"
     "set(ENV{UBSAN_OPTIONS} \"print_stacktrace=1\")\n")
