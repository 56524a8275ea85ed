// SPDX-License-Identifier: GPL-3.0-or-later
// Wall time of the family 7:8.5:0.1 over 1000000 s, run by orbline-trace itself: with
// --jobs 1 and with its default, one run per processor core. bench/run-all.sh prints the
// ratio as the family's speed-up.
#include <benchmark/benchmark.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

void family(benchmark::State& state) {
    std::string command = ORBLINE_TRACE_BINARY " --speeds 7:8.5:0.1 --duration 1000000";
    if (state.range(0) > 0) command += " --jobs " + std::to_string(state.range(0));
    command += " >/dev/null";
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the family failed");
    }
}

// 1: one run at a time; 0: orbline-trace's default.
BENCHMARK(family)->ArgName("jobs")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
