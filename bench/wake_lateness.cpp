// SPDX-License-Identifier: GPL-3.0-or-later
// How late this machine wakes from a sleep to a deadline, as the alarm wait sleeps:
// clock_nanosleep to absolute instants 1 ms apart on CLOCK_MONOTONIC, timer slack 1 ns.
// Prints the median, the 90th percentile and the largest lateness, in us, with the
// prefix given as the first argument ("wake_late" when none is given).
//
//     wake_lateness [PREFIX] [SLEEPS]      (default 2000 sleeps: 2 s)
#include <sys/prctl.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int64_t nowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

} // namespace

int main(int argc, char** argv) {
    const std::string prefix = argc > 1 ? argv[1] : "wake_late";
    const int sleeps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    std::vector<double> lateUs;
    int64_t deadline = nowNs();
    for (int i = 0; i < sleeps; ++i) {
        deadline += 1'000'000;
        const timespec ts{time_t(deadline / 1'000'000'000), long(deadline % 1'000'000'000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
        const int64_t now = nowNs();
        lateUs.push_back(double(now - deadline) / 1000.0);
        // A wake-up later than the next deadline starts the row afresh.
        if (now > deadline + 1'000'000) deadline = now;
    }
    std::sort(lateUs.begin(), lateUs.end());
    const auto at = [&](double q) { return lateUs[size_t(q * double(lateUs.size() - 1))]; };
    std::printf("%s_median %.0f us -\n", prefix.c_str(), at(0.5));
    std::printf("%s_p90 %.0f us -\n", prefix.c_str(), at(0.9));
    std::printf("%s_max %.0f us -\n", prefix.c_str(), lateUs.back());
    return 0;
}
