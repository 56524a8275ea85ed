#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz target of the input dialog's acceptance test with clang and fuzzes it
# for the given number of seconds (default 60), starting from the seed corpus. Inputs
# that reach new code are kept in the build folder's corpus/ for the next run; an input
# that breaks a property or draws a sanitizer report is saved in findings/ and fails the
# run.
#
#     bash fuzz/run.sh [SECONDS]      (build folder: build-fuzz/ or $ORBLINE_FUZZ_BUILD_DIR)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORBLINE_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-60}"

bash "$root/scripts/setup.sh"
CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBLINE_FUZZ=ON \
  -DORBLINE_WERROR=ON -DORBLINE_BUILD_TESTS=OFF -DORBLINE_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target validate_fuzzer

mkdir -p "$build/corpus" "$build/findings"
log="$build/fuzz.log"
if ! "$build/fuzz/validate_fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
  -dict="$root/fuzz/validate.dict" -artifact_prefix="$build/findings/" \
  "$build/corpus" "$root/fuzz/corpus/validate" >"$log" 2>&1; then
  tail -n 40 "$log"
  echo "fuzzing failed; the input is in $build/findings/" >&2
  exit 1
fi
grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" || tail -n 3 "$log"
