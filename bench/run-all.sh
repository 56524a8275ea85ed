#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmarks and prints every performance figure as "name value unit target":
# the cost of a stepping pass offscreen and on an X server, whole paced runs beside the
# machine's wake-up lateness, quiet and with every other core busy (stress-ng), the
# start-up, idle cost and memory of the real program, the speed of orbline-trace (with
# the software extended type too, built into a folder of its own) and the speed-up of a
# family of orbline-trace runs on all cores. Starts its own Xvfb for the on-screen
# figures. Progress goes to stderr, the figures to stdout.
#
#     bash bench/run-all.sh            (build directory: build/ or $ORBLINE_BUILD_DIR)
set -euo pipefail
export LC_ALL=C

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORBLINE_BUILD_DIR:-$root/build}"
repetitions="${ORBLINE_BENCH_REPETITIONS:-5}"

bash "$root/scripts/setup.sh" >&2
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
cmake --build "$build" --parallel "$jobs" --target step_bench pace_driver program_probe \
  wake_lateness trace_bench end_of_time_bench family_bench orbline-trace >&2
soft="$build-soft"
cmake -S "$root" -B "$soft" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORBLINE_BOOST_EXTENDED=ON \
  -DORBLINE_BUILD_TESTS=OFF >/dev/null
cmake --build "$soft" --parallel "$jobs" --target end_of_time_bench >&2
bin="$build/bench"

work="$(mktemp -d)"
xvfb_pid=""
stress_pid=""
cleanup() {
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  if [[ -n "$stress_pid" ]]; then kill "$stress_pid" 2>/dev/null || true; fi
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
        printf "%s_%s %.1f %s %s\n", part[1], platform, $3, $5,
          part[1] == "step_without_repaint" ? target : "-"
      }'
}

echo "step cost, offscreen" >&2
QT_QPA_PLATFORM=offscreen step_figures offscreen "<=15" >"$work/step-offscreen"
echo "step cost, on $display" >&2
DISPLAY="$display" QT_QPA_PLATFORM=xcb step_figures xcb "<=20" >"$work/step-xcb"

echo "wake-up lateness and paced runs at speeds 100, 50 and 10" >&2
"$bin/wake_lateness" wake_late >"$work/wake"
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$bin/pace_driver" \
  "100:$repetitions" "50:$repetitions" "10:$(((repetitions + 1) / 2))" >"$work/pace"

# The same with every other core busy: the wake-ups come later, the pace must hold.
others=$(($(nproc) > 1 ? $(nproc) - 1 : 1))
echo "the same with $others busy cores (stress-ng)" >&2
stress-ng --cpu "$others" --timeout 600 --quiet &
stress_pid=$!
sleep 1
"$bin/wake_lateness" wake_late_load >>"$work/wake"
DISPLAY="$display" QT_QPA_PLATFORM=xcb "$bin/pace_driver" "100:3" "50:3" "10:1" |
  awk '$1 ~ /^(pacing|cpu_run)_speed/ {
         sub(/_speed/, "_load_speed", $1); $4 = $1 ~ /^pacing/ ? "<=1.01" : "-"; print }' \
  >>"$work/pace"
kill "$stress_pid" 2>/dev/null || true
wait "$stress_pid" 2>/dev/null || true
stress_pid=""

echo "orbline-trace: rows and calls per second, the run to the end of time" >&2
"$bin/trace_bench" --benchmark_format=csv 2>/dev/null |
  awk -F, '$1 ~ /traceRun/ {
      name = $1; gsub(/"/, "", name); split(name, part, "/")
      # columns: name,iterations,real_time,cpu_time,time_unit,...,calls_per_second,rows_per_second
      if (part[2] == "rows_to_file") printf "trace_rows_per_second %.0f rows/s >=1000000\n", $(NF - 0)
      if (part[2] == "every_million") printf "trace_calls_every_million %.0f calls/s >=5000000\n", $(NF - 1)
      if (part[2] == "with_picture") printf "trace_calls_picture %.0f calls/s >=1000000\n", $(NF - 1)
    }' >"$work/trace"
end_of_time() {
  "$1" --benchmark_format=csv 2>/dev/null |
    awk -F, -v name="$2" -v target="$3" '$1 ~ /endOfTime/ { printf "%s %.1f s %s\n", name, $3, target }'
}
end_of_time "$bin/end_of_time_bench" end_of_time_long_double "<=10" >>"$work/trace"
end_of_time "$soft/bench/end_of_time_bench" end_of_time_software "<=30" >>"$work/trace"

echo "start-up, idle and memory of the program, $repetitions launches" >&2
for _ in $(seq "$repetitions"); do
  ORBLINE_PROBE_T0="$EPOCHREALTIME" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
    "$bin/program_probe" 4 >>"$work/probe" 2>/dev/null
done
probe_median() { awk -v n="$1" '$1 == n { print $2 }' "$work/probe" | median; }

figure() {
  grep -h "^$1 " "$work/step-offscreen" "$work/step-xcb" "$work/pace" "$work/wake" \
    "$work/trace" || true
}
# The family 7:8.5:0.1 over 1000000 s with one run at a time and with one per core. Its
# runs are not equally long (those below 7.7 km/s fall back at once), so no number of
# cores can do better than its calls in all over the calls of its longest run.
family_load="$(cut -d' ' -f1 /proc/loadavg)"
echo "family of orbline-trace runs, load average $family_load" >&2
"$bin/family_bench" --benchmark_filter='^family' --benchmark_repetitions="$repetitions" \
  --benchmark_min_time=0.01 --benchmark_report_aggregates_only=true --benchmark_format=csv \
  2>/dev/null |
  awk -F, '$1 ~ /_median"?$/ { name = $1; gsub(/"/, "", name); print name, $3 }' >"$work/family"
cores="$(nproc)"
family_speedup="$(awk '/jobs:1\// { one = $2 } /jobs:0\// { all = $2 }
  END { printf "%.2f", one / all }' "$work/family")"
family_target="$(awk -v c="$cores" 'BEGIN { printf "%.1f", 0.7 * (c < 16 ? c : 16) }')"
family_bound="$("$build/trace/orbline-trace" --speeds 7:8.5:0.1 --duration 1000000 |
  awk -F, 'NR > 1 { sum += $3; if ($3 > most) most = $3 } END { printf "%.2f", sum / most }')"
# Eight equal runs with --jobs 1 and --jobs 4 in turn: the speed-up of the threads.
equal_speedup="$("$bin/family_bench" --benchmark_filter='^equalRuns' --benchmark_format=csv \
  2>/dev/null | awk -F, '/equalRuns/ { print $NF }')"


figure wake_late_median
figure wake_late_p90
figure wake_late_max
figure pacing_speed100
figure pacing_speed50
figure pacing_speed10
figure wake_late_load_median
figure wake_late_load_p90
figure wake_late_load_max
figure pacing_load_speed100
figure pacing_load_speed50
figure pacing_load_speed10
figure step_without_repaint_xcb
figure step_without_repaint_offscreen
echo "cpu_idle $(probe_median cpu_idle) % <=1"
figure cpu_run_speed10
figure cpu_run_speed100
echo "startup $(probe_median startup) ms <=250"
echo "peak_rss $(probe_median peak_rss) MB <=60"
figure trace_rows_per_second
figure trace_calls_every_million
figure trace_calls_picture
figure end_of_time_long_double
figure end_of_time_software
# Further figures without a target.
figure step_xcb
figure step_offscreen
figure step_repaint_xcb
figure step_repaint_offscreen
figure cpu_run_speed50
figure alarm_wake_late_median
figure alarm_wake_late_p90
figure cpu_run_load_speed100
figure cpu_run_load_speed50
figure cpu_run_load_speed10
echo "family_speedup_${cores}_cores $family_speedup x >=$family_target"
echo "family_speedup_bound $family_bound x -"
echo "family_load_average $family_load - -"
echo "family_equal_runs_speedup_4_jobs $equal_speedup x >=3.0"
# The browser edition in headless Chromium (scripts/build-web.sh builds it), with the
# desktop's processor share of the same run beside the page's busy main thread.
web_build="${ORBLINE_WEB_BUILD_DIR:-$root/build-web}"
bash "$root/scripts/build-web.sh" >&2
node "$root/bench/web/page_bench.js" "$web_build" "$repetitions" |
  awk -v desktop="$(figure cpu_run_speed100)" '
    { print }
    /^web_busy_speed100 / && desktop != "" { print "desktop_" desktop }'

# The lesson page's family of 25 runs against the desktop's orbline-trace on one core.
node "$root/bench/web/lesson_bench.js" "$web_build" "$build/trace/orbline-trace" "$repetitions"
