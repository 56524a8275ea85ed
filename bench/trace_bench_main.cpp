// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the benchmarks of orbline-trace: its offscreen screen and application, so
// that no display is needed and the drawing area has the 720 x 540 pixels of its picture.
#include <benchmark/benchmark.h>

#include "trace/platform.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    trace::OffscreenScreen screen;
    if (!screen.ok()) return 1;
    trace::OffscreenApplication app(argv[0], screen);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
