#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the same launches with orbline-trace from two builds, one computing in long double
# and one in the software extended type, and fails unless their rows and pictures are
# identical byte for byte: the duration run of 1602 calls and the one-revolution run of
# 1617 calls of 9.5 km/s, and a run of 100000 calls, each with tick marks.
#
#     bash tools/compare-extended.sh BUILD_DIR OTHER_BUILD_DIR
set -euo pipefail
if (($# != 2)); then
  echo "usage: $0 BUILD_DIR OTHER_BUILD_DIR" >&2
  exit 2
fi
builds=("$1" "$2")
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

runs=(
  "duration --speed 9.5 --duration 16000 --ticks"
  "one-revolution --speed 9.5 --one-revolution --ticks"
  "100000-calls --speed 9.5 --duration 1e9 --max-calls 100000 --ticks"
)
for run in "${runs[@]}"; do
  read -r -a words <<<"$run"
  name="${words[0]}"
  for i in 0 1; do
    "${builds[i]}/trace/orbline-trace" "${words[@]:1}" --picture "$work/$name-$i.png" \
      >"$work/$name-$i.csv" 2>"$work/$name-$i.err"
  done
  cmp "$work/$name-0.csv" "$work/$name-1.csv"
  cmp "$work/$name-0.png" "$work/$name-1.png"
  printf '%-15s identical: %s; rows %s, picture %s\n' "$name" "$(tail -n 1 "$work/$name-0.err")" \
    "$(sha256sum <"$work/$name-0.csv" | cut -c1-16)" "$(sha256sum <"$work/$name-0.png" | cut -c1-16)"
done
