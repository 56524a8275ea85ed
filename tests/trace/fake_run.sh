#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Stands in for one run of a family: "fake_run.sh --speed V ...". Logs its
# start and end to $FAKE_LOG, takes longer the lower V is, so that later runs finish
# first, and fails with exit code 3 for V = $FAKE_FAILING.
speed="$2"
echo "start $speed" >>"$FAKE_LOG"
sleep "$(awk -v v="$speed" 'BEGIN { printf "%.2f", (13 - v) / 20 }')"
echo "end $speed" >>"$FAKE_LOG"
if [ "$speed" = "$FAKE_FAILING" ]; then
  echo "orbline-trace: cannot write the picture x.png: Disk full" >&2
  exit 3
fi
printf '%s\n%s,"duration",1\n' "$FAKE_HEADER" "$speed"
