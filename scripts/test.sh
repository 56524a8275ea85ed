#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds ORBLINE with warnings as errors and runs the whole
# test suite; ends with CTest's summary. Arguments go to CMake, so that a second build
# folder can hold a variant of the build, for example
#
#     ORBLINE_BUILD_DIR=build-sanitize bash scripts/test.sh -DORBLINE_SANITIZE=ON
#
# for the suite under AddressSanitizer and UndefinedBehaviorSanitizer, or
# -DORBLINE_BOOST_EXTENDED=ON for the software extended type.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORBLINE_BUILD_DIR:-$root/build}"
ORBLINE_BUILD_DIR="$build" bash "$root/scripts/build.sh" -DORBLINE_WERROR=ON "$@"
# The browser edition, whose tests CTest runs with the others.
bash "$root/scripts/build-web.sh" -DORBLINE_WERROR=ON
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
