// SPDX-License-Identifier: GPL-3.0-or-later
// The run to the end of time: a circular orbit (7.715 km/s) with a duration beyond every
// time that t can reach, ticks off and no picture kept, on the program's hidden window,
// until adding delta no longer changes t. Figures: the calls until t stopped growing and
// its last value, the calls per second, and the resident memory after the first million
// calls and at the end, which must stay flat over the tens of millions of calls.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "app/ids.h"
#include "app/run.h"
#include "bench/hidden_program.h"
#include "bench/usage.h"

namespace {

void endOfTime(benchmark::State& st) {
    for (auto _ : st) {
        bench::HiddenProgram program;
        CPWindow& wnd = program.window();
        launch(wnd, 7.715f, 1e9f);
        int64_t calls = 0, lastGrowth = 0;
        double earlyMB = 0;
        while (programState().orbit.run == running) {
            const float before = programState().orbit.time;
            runStep(wnd);
            ++calls;
            if (calls == 1000000) earlyMB = bench::residentMB();
            if (programState().orbit.time == before) break;
            lastGrowth = calls;
        }
        if (programState().orbit.run != running) {
            st.SkipWithError("the orbit ended before t stopped growing");
            break;
        }
        stop(wnd);
        const double endMB = bench::residentMB();
        st.counters["calls_until_t_stops"] = double(lastGrowth);
        st.counters["t_final_s"] = double(programState().orbit.time);
        st.counters["calls_per_second"] =
            benchmark::Counter(double(calls), benchmark::Counter::kIsRate);
        st.counters["rss_after_1M_calls_MB"] = earlyMB;
        st.counters["rss_at_end_MB"] = endMB;
        std::printf("t stopped growing at %.0f s after %lld calls; resident memory %.1f MB "
                    "after 1000000 calls, %.1f MB at the end\n",
                    double(programState().orbit.time), static_cast<long long>(lastGrowth), earlyMB,
                    endMB);
    }
}

BENCHMARK(endOfTime)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
