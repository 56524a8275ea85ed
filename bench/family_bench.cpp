// SPDX-License-Identifier: GPL-3.0-or-later
// Wall time of families run by orbline-trace itself. The family 7:8.5:0.1 over 1000000 s
// with --jobs 1 and with its default, one run per processor core (bench/run-all.sh prints
// the ratio as the family's speed-up); and 8 equal runs of 2000000 calls each, with
// --jobs 1 and with --jobs 4 in turn in each iteration, whose ratio it prints itself.
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace {

const std::string program = ORBLINE_TRACE_BINARY;

// Runs the command; false when it failed.
bool succeeds(const std::string& command) {
    const int status = std::system((command + " >/dev/null").c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void family(benchmark::State& state) {
    std::string command = program + " --speeds 7:8.5:0.1 --duration 1000000";
    if (state.range(0) > 0) command += " --jobs " + std::to_string(state.range(0));
    for (auto _ : state)
        if (!succeeds(command)) state.SkipWithError("the family failed");
}

// 1: one run at a time; 0: orbline-trace's default.
BENCHMARK(family)->ArgName("jobs")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// Eight runs of the circular orbit, each stopped after 2000000 calls: equal work that four
// threads can share evenly.
void equalRuns(benchmark::State& state) {
    const std::string command = program +
                                " --speeds 7.715,7.715,7.715,7.715,7.715,7.715,7.715,7.715"
                                " --duration 1e9 --max-calls 2000000 --jobs ";
    double one = 0, four = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok1 = succeeds(command + "1");
        const auto t1 = std::chrono::steady_clock::now();
        const bool ok4 = succeeds(command + "4");
        const auto t2 = std::chrono::steady_clock::now();
        if (!ok1 || !ok4) state.SkipWithError("the family failed");
        one += std::chrono::duration<double>(t1 - t0).count();
        four += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["jobs1_s"] = one / double(state.iterations());
    state.counters["jobs4_s"] = four / double(state.iterations());
    state.counters["speedup_4_jobs"] = four > 0 ? one / four : 0;
}

BENCHMARK(equalRuns)->Iterations(3)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
