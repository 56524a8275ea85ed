#!/usr/bin/env bash
# Builds the benchmarks and prints every performance figure as "name value unit target":
# the cost of a stepping pass offscreen and on an X server, whole paced runs, and the
# start-up, idle cost and memory of the real program. Starts its own Xvfb for the
# on-screen figures. Progress goes to stderr, the figures to stdout.
#
#     bash bench/run-all.sh            (build directory: build/ or $ORBLINE_BUILD_DIR)
set -euo pipefail
export LC_ALL=C

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORBLINE_BUILD_DIR:-$root/build}"
repetitions="${ORBLINE_BENCH_REPETITIONS:-5}"

bash "$root/scripts/setup.sh" >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target step_bench pace_driver program_probe >&2
bin="$build/bench"

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# An X server of our own on the first free display number.
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  sleep 0.05
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
display=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

median() {
  sort -g | awk '{ v[NR] = $1 }
    END { printf "%#.4g\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Medians of the step benchmark's repetitions, one line per benchmark.
step_figures() {
  local platform="$1" target="$2"
  "$bin/step_bench" --benchmark_repetitions="$repetitions" --benchmark_min_time=0.01 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, -v platform="$platform" -v target="$target" '
      $1 ~ /_median"?$/ {
        name = $1; gsub(/"/, "", name); sub(/\/manual_time_median$/, "", name)
        split(name, part, "/")
        printf "%s_%s %.1f %s %s\n", part[1], platform, $3, $5, part[1] == "step" ? target : "-"
      }'
}

echo "step cost, offscreen" >&2
QT_QPA_PLATFORM=offscreen step_figures offscreen "<=20" >"$work/step-offscreen"
echo "step cost, on $display" >&2
DISPLAY="$display" QT_QPA_PLATFORM=xcb step_figures xcb "<=50" >"$work/step-xcb"

echo "paced runs at speeds 100, 50 and 10" >&2
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$bin/pace_driver" \
  "100:$repetitions" "50:$repetitions" "10:$(((repetitions + 1) / 2))" >"$work/pace"

echo "start-up, idle and memory of the program, $repetitions launches" >&2
for _ in $(seq "$repetitions"); do
  ORBLINE_PROBE_T0="$EPOCHREALTIME" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    "$bin/program_probe" 4 >>"$work/probe" 2>/dev/null
done
probe_median() { awk -v n="$1" '$1 == n { print $2 }' "$work/probe" | median; }

figure() { grep -h "^$1 " "$work/step-offscreen" "$work/step-xcb" "$work/pace" || true; }

figure pacing_speed100
figure pacing_speed50
figure pacing_speed10
figure step_xcb
figure step_offscreen
echo "cpu_idle $(probe_median cpu_idle) % <=1"
figure cpu_run_speed10
echo "startup $(probe_median startup) ms <=250"
echo "peak_rss $(probe_median peak_rss) MB <=60"
# Further figures without a target.
figure step_repaint_xcb
figure step_repaint_offscreen
figure cpu_run_speed100
figure cpu_run_speed50
# The browser edition in headless Chromium (scripts/build-web.sh builds it).
web_build="${ORBLINE_WEB_BUILD_DIR:-$root/build-web}"
bash "$root/scripts/build-web.sh" >&2
node "$root/bench/web/page_bench.js" "$web_build" "$repetitions"
