#!/usr/bin/env bash
# Installs what is missing, builds ORBLINE with warnings as errors and runs the whole
# test suite; ends with CTest's summary.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORBLINE_BUILD_DIR:-$root/build}"
ORBLINE_BUILD_DIR="$build" bash "$root/scripts/build.sh" -DORBLINE_WERROR=ON
cd "$build"
ctest --output-on-failure --parallel "$(nproc)"
