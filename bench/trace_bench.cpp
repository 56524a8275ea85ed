// Throughput of orbline-trace: calls of step per second in a run of 16002 calls
// (9.5 km/s for 160000 s), each row formatted as CSV and then discarded, without and
// with the PNG picture of the drawing area saved after the run.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <cstdint>
#include <ostream>
#include <streambuf>

#include "champ/qt/testing.h"
#include "champ/window.h"
#include "trace/arguments.h"
#include "trace/picture.h"
#include "trace/platform.h"
#include "trace/program_window.h"
#include "trace/trace.h"

namespace {

// Swallows the CSV text once it has been formatted.
class Discard : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void traceRun(benchmark::State& state, bool withPicture) {
    trace::Options options;
    options.duration = 160000.0f;
    QTemporaryDir dir;
    int64_t calls = 0;
    for (auto _ : state) {
        Discard discard;
        std::ostream csv(&discard);
        trace::ProgramWindow program;
        calls += trace::run(program, options, csv).calls;
        if (withPicture) {
            trace::PictureFile picture(dir.filePath(QStringLiteral("run.png")));
            if (!picture.open() || !picture.write(champ::qt::imageOf(program.window())))
                state.SkipWithError("the picture could not be written");
        }
    }
    state.counters["calls_per_second"] =
        benchmark::Counter(double(calls), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(traceRun, without_picture, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(traceRun, with_picture, true)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The screen of orbline-trace, so that the picture has its 720 x 540 pixels.
    trace::OffscreenScreen screen;
    if (!screen.ok()) return 1;
    trace::OffscreenApplication app(argv[0], screen);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
