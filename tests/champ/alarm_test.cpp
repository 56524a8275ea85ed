// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm wait: the margin it leaves for the machine's wake-up lateness, and the pace of
// a row of alarms: no pass starts before its due instant, a late wake-up is taken back by
// the next pass, and a pass that takes longer than its period is followed at once without
// making up the lost time.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/time.h>
#include <time.h>

#include <cstdint>
#include <vector>

#include "champ/qt/wake_lateness.h"
#include "champ/timer.h"

namespace {

int64_t nowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void busyFor(int64_t ns) {
    const int64_t end = nowNs() + ns;
    while (nowNs() < end) {
    }
}

constexpr int64_t us = 1'000;
constexpr int64_t ms = 1'000'000;

struct MarginCase {
    const char* name;
    std::vector<int64_t> samples; // wake-ups, ns late
    int64_t periodNs;
    int64_t p75, margin;
};

TEST(WakeLateness, MarginFollowsTheLatenessWithinItsBounds) {
    std::vector<int64_t> sixtyFour;
    for (int i = 1; i <= 64; ++i) sixtyFour.push_back(i * us);
    std::vector<int64_t> oldThenNew(64, 900 * us); // forgotten once 64 newer samples came
    oldThenNew.insert(oldThenNew.end(), 64, 30 * us);
    const MarginCase cases[] = {
        {"no samples: the floor", {}, 1 * ms, 0, 20 * us},
        {"a quiet machine: the floor", {3 * us, 4 * us, 2 * us, 5 * us}, 10 * ms, 4 * us, 20 * us},
        {"75th percentile and 10 us",
         {100 * us, 60 * us, 80 * us, 90 * us},
         10 * ms,
         90 * us,
         100 * us},
        {"nearest rank over 64 samples", sixtyFour, 10 * ms, 48 * us, 58 * us},
        {"at most a tenth of the period", {200 * us, 200 * us}, 1 * ms, 200 * us, 100 * us},
        {"at most 250 us", {1500 * us, 900 * us, 1200 * us}, 100 * ms, 1500 * us, 250 * us},
        {"old samples are forgotten", oldThenNew, 10 * ms, 30 * us, 40 * us},
        {"an early wake-up counts as on time", {-5 * us, -5 * us, -5 * us}, 10 * ms, 0, 20 * us},
    };
    for (const MarginCase& c : cases) {
        CP::WakeLateness lateness;
        for (const int64_t s : c.samples) lateness.add(s);
        EXPECT_EQ(lateness.percentileNs(75), c.p75) << c.name;
        EXPECT_EQ(lateness.marginNs(c.periodNs), c.margin) << c.name;
    }
}

TEST(WakeLateness, MeasuredBeforeTheFirstAlarmStarts) {
    const CPAlarmTimer timer(1, false);
    EXPECT_GE(CP::alarmWakeLateness().count(), 8);
}

// A row of passes as the pacing loop makes them: alarm, work, wait. extraNs[k] is spent
// in pass k after its wait has ended, as a wake-up that late would; workNs[k] is the
// pass's own work; beforeWait, when given, is called just before the wait of pass
// heldPass. Returns the start instant of every pass's work.
std::vector<int64_t> passes(uint32_t periodMs, const std::vector<int64_t>& workNs,
                            const std::vector<int64_t>& extraNs, size_t heldPass = 0,
                            void (*beforeWait)() = nullptr) {
    std::vector<int64_t> starts;
    busyFor(2 * ms); // a pause: the row of an earlier test is over
    for (size_t k = 0; k < workNs.size(); ++k) {
        CPAlarmTimer timer(periodMs, false);
        timer.start();
        starts.push_back(nowNs());
        busyFor(workNs[k]);
        if (beforeWait && k == heldPass) beforeWait();
        while (timer.isRunning()) timer.sleepUntilDue();
        busyFor(extraNs[k]);
    }
    return starts;
}

// A pass that the machine itself holds up (another process on the core) is late through no
// fault of the alarm, so a bound on how late a row may end is met by one of a few tries;
// a row that never catches up fails them all. Returns the figure of the last try.
template <class Try> int64_t bestOfThree(int64_t bound, Try attempt) {
    int64_t figure = 0;
    for (int i = 0; i < 3; ++i)
        if ((figure = attempt()) < bound) break;
    return figure;
}

// Holds the thread up inside its sleep: a signal 300 us into it whose handler works 5 ms.
void holdUpTheSleep() {
    struct sigaction action {};
    action.sa_handler = [](int) { busyFor(5 * ms); };
    sigaction(SIGALRM, &action, nullptr);
    const itimerval once{{0, 0}, {0, 300}};
    setitimer(ITIMER_REAL, &once, nullptr);
}

TEST(AlarmRow, NoPassStartsEarlyAndLateWakeUpsAreTakenBack) {
    constexpr uint32_t periodMs = 4;
    constexpr int n = 40;
    // Every wake-up 0.6 ms late: without taking it back the row would end 24 ms late.
    const std::vector<int64_t> work(n, 100 * us), late(n, 600 * us);
    const int64_t behind = bestOfThree(n * 600 * us / 2, [&] {
        const std::vector<int64_t> starts = passes(periodMs, work, late);
        for (int k = 1; k < n; ++k)
            EXPECT_GE(starts[k] - starts[0], k * periodMs * ms) << "pass " << k;
        return starts[n - 1] - starts[0] - (n - 1) * periodMs * ms;
    });
    EXPECT_LT(behind, n * 600 * us / 2) << "the row fell behind by " << behind << " ns";
}

TEST(AlarmRow, AWakeUpLaterThanAPeriodIsCaughtUpAtOnce) {
    constexpr uint32_t periodMs = 2;
    constexpr int n = 30;
    // The wait of pass 5 ends 5 ms late: passes 6 and 7 are due already when they start.
    const std::vector<int64_t> work(n, 50 * us), none(n, 0);
    const int64_t behind = bestOfThree(2500 * us, [&] {
        const std::vector<int64_t> starts = passes(periodMs, work, none, 5, holdUpTheSleep);
        signal(SIGALRM, SIG_DFL);
        EXPECT_GE(starts[6] - starts[5], 5 * ms) << "the sleep was not held up";
        // Never early, and back on the pace of the first pass by the end of the row.
        for (int k = 1; k < n; ++k)
            EXPECT_GE(starts[k] - starts[0], k * periodMs * ms - 1 * us) << "pass " << k;
        return starts[n - 1] - starts[0] - (n - 1) * periodMs * ms;
    });
    EXPECT_LT(behind, 2500 * us) << "the row fell behind by " << behind << " ns";
}

// Time that a pass spends waiting on the machine (a display server that is slow to take
// a repaint, say) is not its own work: the row takes it back.
TEST(AlarmRow, APassHeldUpWithoutWorkingIsCaughtUp) {
    constexpr uint32_t periodMs = 2;
    constexpr int n = 20;
    std::vector<int64_t> work(n, 50 * us), none(n, 0);
    const int64_t behind = bestOfThree(2500 * us, [&] {
        const std::vector<int64_t> starts = passes(periodMs, work, none, 4, [] {
            const timespec held{0, 5'000'000};
            nanosleep(&held, nullptr);
        });
        EXPECT_GE(starts[5] - starts[4], 5 * ms) << "the pass was not held up";
        return starts[n - 1] - starts[0] - (n - 1) * periodMs * ms;
    });
    EXPECT_LT(behind, 2500 * us) << "the row fell behind by " << behind << " ns";
}

// A pass held far longer (a modal dialog opened inside a step) starts the row afresh.
TEST(AlarmRow, APassHeldUpForLongStartsAfresh) {
    constexpr uint32_t periodMs = 2;
    std::vector<int64_t> work(6, 50 * us), none(6, 0);
    const std::vector<int64_t> starts = passes(periodMs, work, none, 2, [] {
        const timespec held{0, 60'000'000};
        nanosleep(&held, nullptr);
    });
    for (int k = 4; k < 6; ++k)
        EXPECT_GE(starts[k] - starts[3], (k - 3) * periodMs * ms - 1 * us) << "pass " << k;
}

TEST(AlarmRow, APassLongerThanThePeriodIsFollowedAtOnceWithoutMakingUpTheTime) {
    constexpr uint32_t periodMs = 3;
    // Pass 2 works 7.5 ms on the processor, two and a half periods.
    std::vector<int64_t> work(6, 100 * us), none(6, 0);
    work[2] = 7500 * us;
    const int64_t gap = bestOfThree(9 * ms, [&] {
        const std::vector<int64_t> starts = passes(periodMs, work, none);
        // Pass 3 starts right after the work of pass 2, ...
        EXPECT_GE(starts[3] - starts[2], 7500 * us);
        // ... and the passes after it keep the pace from pass 3 on, not the old one. (A
        // start instant is read just before the recorded one: 1 us of leeway.)
        for (int k = 4; k < 6; ++k)
            EXPECT_GE(starts[k] - starts[3], (k - 3) * periodMs * ms - 1 * us) << "pass " << k;
        return starts[3] - starts[2];
    });
    EXPECT_LT(gap, 9 * ms) << "the pass after the long one waited";
}

TEST(AlarmRow, AnAlarmAfterAPauseStartsAfresh) {
    {
        CPAlarmTimer first(5, false);
        first.start();
        while (first.isRunning()) first.sleepUntilDue();
    }
    busyFor(2 * ms); // the loop idled in between
    CPAlarmTimer second(5, false);
    const int64_t before = nowNs();
    second.start();
    while (second.isRunning()) second.sleepUntilDue();
    // Started from the one before, it would have come due 3 ms after its start.
    EXPECT_GE(nowNs() - before, 5 * ms) << "the alarm took its start from the one before";
}

} // namespace
