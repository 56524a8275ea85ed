// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's alarm reads CLOCK_MONOTONIC and sleeps to an absolute deadline, a margin
// before the due instant that follows how late this machine wakes, and watches the clock
// for the rest. A row of alarms holds while the work of each pass, up to its wait or up to
// the moment it was found due, took less processor time than its period and the row is
// less than 50 ms behind: the time the machine kept a pass waiting is taken back, a pass
// that worked its whole period, a dialog that held it or a stopped process is not.
#include "champ/timer.h"

#include <algorithm>
#include <cerrno>
#include <sys/prctl.h>
#include <time.h>

#include "alarm_row.h"
#include "champ/qt/wake_lateness.h"

namespace {

int64_t nowNs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The processor time this thread has used: the work of a pass without the time that the
// machine kept it waiting.
int64_t workNs() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// Sleeps until the instant and returns how late it woke, or -1 when the instant had
// passed already.
int64_t sleepUntil(int64_t instantNs) {
    if (instantNs <= nowNs()) return -1;
    const timespec ts{time_t(instantNs / 1'000'000'000), long(instantNs % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
    return nowNs() - instantNs;
}

CP::WakeLateness lateness; // of every sleep of the alarm wait

// A first measure of the machine before the first alarm starts: a few short sleeps.
void measureOnce() {
    static bool measured = false;
    if (measured) return;
    measured = true;
    // A wake-up is normally late by the thread's timer slack (50 us); ask for none.
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    for (int i = 0; i < 8; ++i) {
        const int64_t late = sleepUntil(nowNs() + 100'000);
        if (late >= 0) lateness.add(late);
    }
}

champ::AlarmRow row; // the pace of the pacing loop's passes

} // namespace

namespace CP {

void WakeLateness::add(int64_t lateNs) {
    samples_[next_] = std::max<int64_t>(lateNs, 0);
    next_ = (next_ + 1) % capacity;
    count_ = std::min(count_ + 1, capacity);
    typical_ = percentileNs(75);
}

int64_t WakeLateness::percentileNs(int percent) const {
    if (count_ == 0) return 0;
    int64_t sorted[capacity];
    std::copy(samples_, samples_ + count_, sorted);
    // Nearest rank: the smallest sample with at least percent % of the samples at or below it.
    const int rank = std::clamp((percent * count_ + 99) / 100, 1, count_);
    std::nth_element(sorted, sorted + rank - 1, sorted + count_);
    return sorted[rank - 1];
}

int64_t WakeLateness::marginNs(int64_t periodNs) const {
    const int64_t wanted = std::max<int64_t>(typical_ + 10'000, 20'000);
    return std::min({wanted, periodNs / 10, int64_t(250'000)});
}

const WakeLateness& alarmWakeLateness() { return lateness; }

} // namespace CP

namespace champ {

struct AlarmPeer {
    int64_t workNs = 0;      // the thread's processor time at start(), ns
    int64_t waitWorkNs = -1; // the same when the wait began, ns; -1 before it
};

} // namespace champ

CPAlarmTimer::CPAlarmTimer(uint32_t periodMs, bool startNow)
    : period_(periodMs), a_(std::make_unique<champ::AlarmPeer>()) {
    measureOnce();
    if (startNow) start();
}

CPAlarmTimer::~CPAlarmTimer() = default;

void CPAlarmTimer::start() {
    // The processor time first: the start instant is the last thing read.
    a_->workNs = workNs();
    a_->waitWorkNs = -1;
    startNs_ = row.start(nowNs(), int64_t(period_) * 1'000'000);
}

bool CPAlarmTimer::isRunning() const {
    const int64_t now = nowNs();
    const auto elapsedMs = uint32_t((now - startNs_) / 1'000'000);
    if (elapsedMs < period_) return true;
    // Due: the next alarm may start from here when the work of this pass, up to its wait
    // or up to now, took less than the period.
    const int64_t periodNs = int64_t(period_) * 1'000'000;
    const int64_t workEnd = a_->waitWorkNs >= 0 ? a_->waitWorkNs : workNs();
    row.due(startNs_, periodNs, workEnd - a_->workNs, now);
    return false;
}

void CPAlarmTimer::sleepUntilDue() const {
    const int64_t periodNs = int64_t(period_) * 1'000'000;
    if (a_->waitWorkNs < 0) a_->waitWorkNs = workNs();
    const int64_t late = sleepUntil(startNs_ + periodNs - lateness.marginNs(periodNs));
    if (late >= 0) lateness.add(late);
    while (isRunning()) {
    }
}
