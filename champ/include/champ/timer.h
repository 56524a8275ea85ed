// SPDX-License-Identifier: GPL-3.0-or-later
// The one-shot millisecond alarm.
#pragma once

#include <cstdint>

namespace CP {

// How late this machine wakes from a sleep to a deadline, from its latest samples, and
// how long before a deadline a wait therefore stops sleeping and watches the clock.
class WakeLateness {
public:
    static constexpr int capacity = 64; // samples kept; older ones are forgotten

    // One wake-up that came lateNs after the instant asked for.
    void add(int64_t lateNs);
    int count() const { return count_; }

    // The given percentile of the samples kept (nearest rank), 0 while there are none.
    int64_t percentileNs(int percent) const;

    // The margin for a wait of the given period: three wake-ups in four come within it
    // (the 75th percentile and 10 us), at least 20 us, and at most a tenth of the period
    // and 250 us, which bounds the time spent watching the clock.
    int64_t marginNs(int64_t periodNs) const;

private:
    int64_t samples_[capacity] = {};
    int next_ = 0;
    int count_ = 0;
    int64_t typical_ = 0; // the 75th percentile
};

} // namespace CP

class CPAlarmTimer {
public:
    // With startNow false nothing happens until start().
    CPAlarmTimer(uint32_t periodMs, bool startNow);

    // Takes the start instant from the system's steady millisecond clock. One exception
    // keeps the pace of a loop of alarms: when the alarm before this one was found due
    // less than 1 ms ago (this is the loop's next pass) and the work of its pass up to its
    // wait took less processor time than its period, this alarm starts at that alarm's
    // due instant. A late wake-up, and time the machine kept the pass waiting, are then
    // taken back by the passes that follow, at once if need be, and the k-th alarm of the
    // row comes due k periods after the first one started. After a pass whose own work
    // took the whole period, or when the row is more than 50 ms behind (a dialog held the
    // pass, the process was stopped), the next alarm starts afresh: that lost time is not
    // made up.
    void start();

    // True while fewer whole milliseconds than the period have passed since start().
    bool isRunning() const;

    // Sleeps until the alarm is due, without processing any window message: the sleep
    // ends a margin before the due instant that follows how late this machine wakes
    // (measured at the first alarm and at every sleep), and the rest is waited on the clock.
    void sleepUntilDue() const;

    uint32_t period() const { return period_; }

    // The wake-ups measured so far in this process.
    static const CP::WakeLateness& wakeLateness();

private:
    uint32_t period_;
    int64_t startNs_ = 0;             // the start instant, ns
    int64_t workNs_ = 0;              // the thread's processor time at start(), ns
    mutable int64_t waitWorkNs_ = -1; // the same when the wait began, ns; -1 before it
};
