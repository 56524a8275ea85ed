// SPDX-License-Identifier: GPL-3.0-or-later
// The main of the benchmarks that step the program's own window (hidden): Google Benchmark
// on orbline-trace's offscreen screen, with the widgets' application that the window
// needs, so that no display is needed and the drawing area has its 720 x 540 pixels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>

#include "trace/platform.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    trace::OffscreenScreen screen;
    if (!screen.ok()) return 1;
    QByteArray platform = screen.platform();
    char option[] = "-platform";
    int qtArgc = 3;
    char* qtArgv[] = {argv[0], option, platform.data(), nullptr};
    QApplication app(qtArgc, qtArgv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
