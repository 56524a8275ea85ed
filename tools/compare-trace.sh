#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the same launches with two orbline-trace executables and fails unless their rows,
# pictures and end lines are identical byte for byte: twenty-one launch speeds (zero, the
# edges of the plot, the circle, the ellipses, escape, huge ones, and each negated), each
# with one revolution, with one revolution at the large scale with tick marks, and for
# 30000 s with tick marks, then the summary rows and the picture of a family of speeds.
#
#     bash tools/compare-trace.sh OLD_ORBLINE_TRACE NEW_ORBLINE_TRACE
set -euo pipefail
if (($# != 2)); then
  echo "usage: $0 OLD_ORBLINE_TRACE NEW_ORBLINE_TRACE" >&2
  exit 2
fi
programs=("$1" "$2")
for p in "${programs[@]}"; do
  [[ -x "$p" ]] || { echo "$0: $p is no executable" >&2; exit 2; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

speeds=(0 1e-30 3 7.715 7.72 8.5 9.5 10.5 11.2 1e30)
for s in "${speeds[@]}"; do speeds+=("-$s"); done
variants=(
  "rev --one-revolution"
  "rev-ticks-large --one-revolution --ticks --large-scale"
  "ticks-30000 --duration 30000 --ticks"
)
compared=0
# Runs one case with both programs and compares the three outputs.
compare() {
  local name="$1"
  shift
  for i in 0 1; do
    "${programs[i]}" "$@" --picture "$work/$name-$i.png" >"$work/$name-$i.csv" \
      2>"$work/$name-$i.err" || true
    tail -n 1 "$work/$name-$i.err" >"$work/$name-$i.end"
  done
  cmp "$work/$name-0.csv" "$work/$name-1.csv"
  cmp "$work/$name-0.png" "$work/$name-1.png"
  cmp "$work/$name-0.end" "$work/$name-1.end"
  compared=$((compared + 1))
}
for s in "${speeds[@]}"; do
  for variant in "${variants[@]}"; do
    read -r -a words <<<"$variant"
    compare "$s-${words[0]}" --speed "$s" "${words[@]:1}"
  done
done
family="$(IFS=,; echo "${speeds[*]}")"
compare family --speeds "$family"
compare family-rev --speeds 6:12:0.5 --one-revolution
echo "identical: $compared cases (rows, picture and end line)"
