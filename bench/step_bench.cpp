// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of a stepping pass: one integration step with everything it does on the screen,
// the segment drawn into the bitmap, the update of the time display and the repaint of
// what changed, as the pacing loop runs it. The platform is the one QT_QPA_PLATFORM
// selects; it names the benchmarks.
//
//   step/...          passes one millisecond apart, the pace of the fastest speed: the
//                     window is repainted once per display frame, so the figure is the
//                     cost of a step with its share of the repaints
//   step_repaint/...  passes a display frame apart, so that every pass repaints
//   step_without_repaint/...
//                     passes one millisecond apart, as in step/, each measured pass one
//                     that repainted nothing: the pass's own work
//
// Between two passes the benchmark waits on the clock without sleeping: a sleeping core
// loses its caches, and that cost belongs to the machine, not to the step.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QString>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ids.h"
#include "app/run.h"
#include "bench/program.h"
#include "champ/entry.h"
#include "champ/qt/testing.h"

namespace {

using Clock = std::chrono::steady_clock;

// A closed orbit that stays inside the small scale's frame and a duration that no
// benchmark reaches: every measured call is an ordinary step of a run.
constexpr float longRunSpeed = 9.5f, longRunDuration = 1e9f;

// What the pacing loop does between the start of its alarm and the wait.
void steppingPass(CPWindow& wnd) {
    wnd.holdRepaints();
    runStep(wnd);
    wnd.releaseRepaints();
}

void passCost(benchmark::State& st, bench::Program* program, Clock::duration spacing) {
    if (programState().orbit.run != running)
        launch(program->window(), longRunSpeed, longRunDuration);
    Clock::time_point next = Clock::now();
    for (auto _ : st) {
        // As in the alarm wait, no message is processed between two passes.
        while (Clock::now() < next) {
        }
        const Clock::time_point begin = Clock::now();
        next = begin + spacing;
        steppingPass(program->window());
        st.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        if (programState().orbit.run != running)
            launch(program->window(), longRunSpeed, longRunDuration);
    }
}

// Counts the paint events of the window's drawing area, which every repaint of the
// window reaches: the time display lies on the area.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* area) { area->installEventFilter(this); }
    long count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count_;
        return false;
    }

private:
    long count_ = 0;
};

// As passCost at 1 ms, but a pass that repainted is run again without being measured:
// every iteration's time is that of a pass that only stepped.
void passWithoutRepaint(benchmark::State& st, bench::Program* program) {
    const PaintCounter paints(champ::qt::drawingArea(program->window()));
    if (programState().orbit.run != running)
        launch(program->window(), longRunSpeed, longRunDuration);
    Clock::time_point next = Clock::now();
    for (auto _ : st) {
        for (;;) {
            while (Clock::now() < next) {
            }
            const long before = paints.count();
            const Clock::time_point begin = Clock::now();
            next = begin + std::chrono::milliseconds(1);
            steppingPass(program->window());
            const Clock::time_point end = Clock::now();
            if (programState().orbit.run != running)
                launch(program->window(), longRunSpeed, longRunDuration);
            if (paints.count() == before) {
                st.SetIterationTime(std::chrono::duration<double>(end - begin).count());
                break;
            }
        }
    }
}

} // namespace

// The benchmark runs inside the framework's entry, with the program's settings.
CP_ENTRY {
    // Google Benchmark takes the arguments that Qt has left.
    std::vector<std::string> texts;
    for (const QString& argument : QCoreApplication::arguments())
        texts.push_back(argument.toStdString());
    std::vector<char*> args;
    for (std::string& text : texts) args.push_back(text.data());
    int argc = int(args.size());
    benchmark::Initialize(&argc, args.data());
    if (benchmark::ReportUnrecognizedArguments(argc, args.data())) std::exit(2);

    bench::Program program;
    bench::settle(300);
    const std::string platform = QGuiApplication::platformName().toStdString();
    using std::chrono::milliseconds;
    benchmark::RegisterBenchmark(("step/" + platform).c_str(), passCost, &program, milliseconds(1))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("step_without_repaint/" + platform).c_str(), passWithoutRepaint,
                                 &program)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("step_repaint/" + platform).c_str(), passCost, &program,
                                 milliseconds(17))
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    programState().orbit.run = finished;
}
