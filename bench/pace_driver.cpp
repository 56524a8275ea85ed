// SPDX-License-Identifier: GPL-3.0-or-later
// Whole paced runs: the default run (9.5 km/s for 16000 s, what Start takes after Cancel
// in both dialogs) at the animation speeds given on the command line, each repeated. For
// every speed it prints the median of wall time / (steps x period) and the median CPU
// share of one core during the run, both from this process's own clocks.
//
//     pace_driver 100:5 50:5 10:3      (speed:repetitions)
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ids.h"
#include "app/run.h"
#include "bench/program.h"
#include "bench/usage.h"
#include "champ/entry.h"
#include "champ/qt/wake_lateness.h"
#include "champ/timer.h"
#include "plot/plot.h"

namespace {

struct Request {
    int speed;
    int repetitions;
};

bool parse(const char* arg, Request& request) {
    return std::sscanf(arg, "%d:%d", &request.speed, &request.repetitions) == 2 &&
           request.speed >= 1 && request.speed <= 100 && request.repetitions >= 1;
}

// Targets of the pacing ratio and of the CPU share of one core during a run.
const char* pacingTarget(int) { return "<=1.005"; }
const char* cpuTarget(int s) { return s == 10 ? "<=5" : s == 100 ? "<=25" : "-"; }

} // namespace

// The runs take place inside the framework's entry, with the program's settings.
CP_ENTRY {
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<Request> requests;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        Request request{};
        if (!parse(arguments[i].toLocal8Bit().constData(), request)) {
            std::fprintf(stderr, "usage: pace_driver speed:repetitions...\n");
            std::exit(2);
        }
        requests.push_back(request);
    }

    bench::Program program;
    bench::settle(300);
    for (const Request& request : requests) {
        std::vector<double> ratios;
        std::vector<double> cpuShares;
        for (int i = 0; i < request.repetitions; ++i) {
            programState().settings.animationSpeed = int16_t(request.speed);
            clearScreen(program.window());
            launch(program.window(), defaultLaunchSpeed, defaultDuration);
            const double cpu0 = bench::cpuSeconds();
            const double wall0 = bench::wallSeconds();
            program.runToEnd();
            const double wall = bench::wallSeconds() - wall0;
            const double cpu = bench::cpuSeconds() - cpu0;
            const double steps = double(programState().orbit.time) / double(delta);
            const double planned =
                steps * stepPeriod(programState().settings.animationSpeed) * 1e-3;
            ratios.push_back(wall / planned);
            cpuShares.push_back(100.0 * cpu / wall);
            std::fprintf(stderr, "speed %d: %.0f steps in %.4f s (planned %.4f s), CPU %.3f s\n",
                         request.speed, steps, wall, planned, cpu);
        }
        const std::string suffix = "_speed" + std::to_string(request.speed);
        bench::report("pacing" + suffix, bench::median(ratios), "ratio",
                      pacingTarget(request.speed));
        bench::report("cpu_run" + suffix, bench::median(cpuShares), "%", cpuTarget(request.speed));
    }
    // The alarm wait's own measure of how late this machine wakes: its latest sleeps.
    const CP::WakeLateness& lateness = CP::alarmWakeLateness();
    bench::report("alarm_wake_late_median", double(lateness.percentileNs(50)) / 1000.0, "us", "-");
    bench::report("alarm_wake_late_p90", double(lateness.percentileNs(90)) / 1000.0, "us", "-");
}
