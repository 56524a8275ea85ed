// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of orbline-trace: runs of 1 000 001 calls (the circular orbit, 7.715 km/s,
// for 10 000 000 s), the rows written to a file as orbline-trace writes them, every row,
// every millionth row, and every row with the PNG picture of the drawing area saved after
// the run. Figures: rows and calls per second.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "champ/canvas.h"
#include "trace/arguments.h"
#include "trace/output.h"
#include "trace/picture.h"
#include "trace/trace.h"

namespace {

void traceRun(benchmark::State& state, int64_t every, bool withPicture) {
    trace::Options options;
    options.speed = 7.715f;
    options.duration = 1e7f;
    options.every = every;
    QTemporaryDir dir;
    const std::string csvPath = dir.filePath(QStringLiteral("run.csv")).toStdString();
    CPCanvas canvas(trace::pictureWidth, trace::pictureHeight);
    int64_t calls = 0, rows = 0;
    for (auto _ : state) {
        const int fd = open(csvPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        trace::DescriptorOutput descriptor(fd);
        std::ostream csv(&descriptor);
        const int64_t n = trace::run(canvas, options, csv).calls;
        close(fd);
        if (!csv) state.SkipWithError("the rows could not be written");
        calls += n;
        rows += n / every;
        if (withPicture) {
            trace::PictureFile picture(dir.filePath(QStringLiteral("run.png")));
            if (!picture.open() || !picture.write(trace::imageOf(canvas)))
                state.SkipWithError("the picture could not be written");
        }
    }
    state.counters["calls_per_second"] =
        benchmark::Counter(double(calls), benchmark::Counter::kIsRate);
    state.counters["rows_per_second"] =
        benchmark::Counter(double(rows), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(traceRun, rows_to_file, 1, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(traceRun, every_million, 1000000, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(traceRun, with_picture, 1, true)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
