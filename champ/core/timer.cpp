#include "champ/timer.h"

#include <cerrno>
#include <sys/prctl.h>
#include <time.h>

namespace {

int64_t nowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// How long before the deadline the sleep ends; the rest is waited on the clock, so
// that the wake-up latency of the system does not lengthen the period.
constexpr int64_t spinNs = 50'000;

} // namespace

CPAlarmTimer::CPAlarmTimer(uint32_t periodMs, bool startNow) : period_(periodMs) {
    if (startNow) start();
}

void CPAlarmTimer::start() {
    startNs_ = nowNs();
}

bool CPAlarmTimer::isRunning() const {
    const auto elapsedMs = uint32_t((nowNs() - startNs_) / 1'000'000);
    return elapsedMs < period_;
}

void CPAlarmTimer::sleepUntilDue() const {
    // A wake-up is normally late by the thread's timer slack (50 us); ask for none.
    static const bool slackSet = prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0) == 0;
    (void)slackSet;
    const int64_t due = startNs_ + int64_t(period_) * 1'000'000;
    const int64_t wake = due - spinNs;
    if (wake > nowNs()) {
        timespec ts{time_t(wake / 1'000'000'000), long(wake % 1'000'000'000)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
    }
    while (isRunning()) {
    }
}
